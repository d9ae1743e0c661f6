#pragma once
// The horse window's form, for the windows that are built on it: the horse window of
// either model generation shows the same pages and controls.

#include "ui_frmhorseinfo.h"
