#pragma once

#include "platform/posix/FileStatus.h"

namespace quorvane {

// Sorts the errno of a refused whole-file lock: EACCES and EAGAIN mean another process holds the lock;
// ENOLCK, EOPNOTSUPP and EINVAL mean the file system cannot lock at all.
FileFailure classifyLockError(int code);

}  // namespace quorvane
