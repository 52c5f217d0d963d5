/*
 * Keeps the event names of the message kinds in one place, so that code naming an event shares one
 * spelling. Each value is its constant's name in lower case. The level, resource, advert,
 * advert-update and load-game records return theirs from GetEvent.
 */
#pragma once

namespace VeloNetWork {

/// The event names of the network library's messages.
struct CoreEvents {
    // The members are static constexpr pointers to string literals, so they need no CoreEvents
    // object and stay valid for the whole run.
    static constexpr const char* CS_INIT_SESSION = "cs_init_session";
    static constexpr const char* SC_INIT_SESSION = "sc_init_session";
    static constexpr const char* CS_UPDATE_ACCOUNT = "cs_update_account";
    static constexpr const char* SC_UPDATE_ACCOUNT_RSP = "sc_update_account_rsp";
    static constexpr const char* SC_CLIENT_CONFIG = "sc_client_config";
    static constexpr const char* CS_LEVEL_LOG = "cs_level_log";
    static constexpr const char* CS_RESOURCE_LOG = "cs_resource_log";
    static constexpr const char* CS_AD_LOG = "cs_ad_log";
    static constexpr const char* SC_AD_LOG = "sc_ad_log";
    static constexpr const char* CS_UPDATE_AD_LOG = "cs_update_ad_log";
    static constexpr const char* SC_UPDATE_AD_LOG = "sc_update_ad_log";
    static constexpr const char* CS_LOAD_GAME_LOG = "cs_load_game_log";
    static constexpr const char* SC_LOAD_GAME_LOG = "sc_load_game_log";
    static constexpr const char* CS_FORCE_UPDATE_VERSION = "cs_force_update_version";
    static constexpr const char* SC_FORCE_UPDATE_VERSION = "sc_force_update_version";
    static constexpr const char* CS_FORCE_CLOSE = "cs_force_close";
    static constexpr const char* SC_FORCE_CLOSE = "sc_force_close";
};

}  // namespace VeloNetWork
