#pragma once

#include "platform/sys_info.h"

namespace hourvane::testing {

// The name of a GetKeyValue outcome, for failure messages.
inline const char *KeyReadName(KeyRead status) {
    switch (status) {
    case KeyRead::Read:
        return "Read";
    case KeyRead::NotRead:
        return "NotRead";
    case KeyRead::EmptyValue:
        return "EmptyValue";
    }
    return "?";
}

} // namespace hourvane::testing
