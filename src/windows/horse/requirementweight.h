#pragma once
// The requirement calculation refuses a weight below 0 kg and shows nothing; the horse
// window that asked for the calculation tells the user.

#include "foundation/usermessages.h"
#include "horses/hest.h"

namespace havrion {

// Warns when the horse's last requirement calculation met a weight below 0 kg.
inline void TellIfWeightBelowZero(UserMessages &messages, const THest &horse)
{
    if (const Outcome weight = horse.BehovVekt(); !weight)
        messages.warning(weight.error());
}

}  // namespace havrion
