/*
 * Maps the errno of a refused whole-file lock onto the FileFailure that callers act on; any other
 * errno is Other.
 */
#include "platform/posix/LockErrors.h"

#include <cerrno>

namespace quorvane {

FileFailure classifyLockError(int code) {
    switch (code) {
        case EACCES:
        case EAGAIN:
            return FileFailure::LockHeld;
        case ENOLCK:
        case EOPNOTSUPP:
        case EINVAL:
            return FileFailure::LockingUnsupported;
        default:
            return FileFailure::Other;
    }
}

}  // namespace quorvane
