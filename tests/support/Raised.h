#pragma once

#include "platform/core/NumberedError.h"

// The NumberedError a call raises; number 0 and no description when it raises none. A
// status text the call returns instead is not looked at: the call is expected to raise.
template <typename Call> NumberedError raised(Call call) {
    try {
        static_cast<void>(call());
    } catch (const NumberedError& error) {
        return error;
    }
    return NumberedError(0, QString());
}

template <typename Call> int raisedNumber(Call call) {
    return raised(call).number();
}
