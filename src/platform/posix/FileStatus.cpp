#include "platform/posix/FileStatus.h"

#include <cerrno>
#include <system_error>

namespace quorvane {

FileStatus FileStatus::fromErrno(int code) {
    FileStatus status;
    status.code = code;
    status.text = std::generic_category().message(code);
    switch (code) {
        case 0:
            status.failure = FileFailure::None;
            status.text.clear();
            break;
        case ENOENT:
            status.failure = FileFailure::NotFound;
            break;
        case EEXIST:
            status.failure = FileFailure::AlreadyExists;
            break;
        default:
            status.failure = FileFailure::Other;
            break;
    }
    return status;
}

}  // namespace quorvane
