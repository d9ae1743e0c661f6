#pragma once
// How a stored object announces a change: its changed() signal, emitted once per real
// change made through a setter or an operation, and never while a file is being read
// (a read fills the object; the reader's caller decides what to announce).

#include <QObject>
#include <type_traits>

#include "foundation/componenttext.h"

namespace havrion {

// True while a feed list, stable, horse or settings file is being read. Set only through
// FileReadScope, so a read that fails part-way never leaves it set.
bool FileReadInProgress();
class FileReadScope {
public:
    FileReadScope();
    ~FileReadScope();
    FileReadScope(const FileReadScope &) = delete;
    FileReadScope &operator=(const FileReadScope &) = delete;
};

// Emits the object's changed() unless a file is being read.
inline void NotifyStoredChange(StreamedObject &object)
{
    if (!FileReadInProgress())
        emit object.changed();
}

// Stores the value in a field of the object; a real change is announced
// (NotifyStoredChange). True when it changed. The value converts to the field's type,
// so SetStored(horse, horse.ForventetVoksenvekt, 500) stores 500.0.
template <class T>
bool SetStored(StreamedObject &object, T &field, const std::type_identity_t<T> &value)
{
    if (field == value)
        return false;
    field = value;
    NotifyStoredChange(object);
    return true;
}

}  // namespace havrion
