#pragma once
#include <array>
#include <cstdint>

#include "platform/base/enum_names.h"

namespace VeloNetWork {

/// How a level ended; sent in lower case with level records.
enum class PassLevelStatus : int32_t { Fail, Pass, FailAfterPassed, Repass };

/// The kind of advert; sent by name as declared.
enum class AdsType : int32_t { RewardedVideo, Interstitial };

/// Whether a resource was gained (`source`) or spent (`sink`).
enum class FlowType : int32_t { source, sink };

/// Where an advert's showing stands; no record carries it.
enum class AdsStatus : int32_t { Open, Fail, Success };

/// The server environment the remote configuration is asked for, named in the request.
enum class Evironment : int32_t { RELEASED, DEV };

}  // namespace VeloNetWork

namespace platform {

template <>
struct EnumNames<VeloNetWork::PassLevelStatus> {
    static constexpr const char* typeName = "PassLevelStatus";
    static constexpr std::array names{"Fail", "Pass", "FailAfterPassed", "Repass"};
};

template <>
struct EnumNames<VeloNetWork::AdsType> {
    static constexpr const char* typeName = "AdsType";
    static constexpr std::array names{"RewardedVideo", "Interstitial"};
};

template <>
struct EnumNames<VeloNetWork::FlowType> {
    static constexpr const char* typeName = "FlowType";
    static constexpr std::array names{"source", "sink"};
};

template <>
struct EnumNames<VeloNetWork::AdsStatus> {
    static constexpr const char* typeName = "AdsStatus";
    static constexpr std::array names{"Open", "Fail", "Success"};
};

template <>
struct EnumNames<VeloNetWork::Evironment> {
    static constexpr const char* typeName = "Evironment";
    static constexpr std::array names{"RELEASED", "DEV"};
};

}  // namespace platform
