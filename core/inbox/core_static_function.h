#pragma once
// The device id the message server knows this device by: made up on first use, kept for good.
#include <string>

#include "engine/platform/clock.h"

class CoreStaticFunction {
public:
    // The stored id, or a new one, stored now.
    static std::string Get_device_id();
    // A new id: ten characters of a-z and 0-9, "_", and the seconds since 1970-01-01 08:00:00
    // universal time. The characters come from the operating system's random source, not the
    // game's seedable one, so two devices never share a sequence.
    static std::string RandomString();
    // The number part for the universal time `utc`: at most 15 significant digits, the fraction
    // from the milliseconds, always with a full stop whatever the locale.
    static std::string SecondsSinceIdEpoch(const engine::DateTime& utc);
};
