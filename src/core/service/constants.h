#pragma once

#include <string>

/// The fixed vocabulary of the service. No address here names a real server: each is written against a host
/// placeholder, which `Helper::PrepareURI` replaces just before a request is sent.
namespace orbisk::qel3::Constants {

#define ORBISK_HOST_PLACEHOLDER "d3e6b76e97944cc1840e2d42f709ce4b"
#define ORBISK_ENDPOINT(path) "https://" ORBISK_HOST_PLACEHOLDER "/" path

// Addresses and transport
inline constexpr char SERVER_ADDRESS_TEMPLATE[] = ORBISK_HOST_PLACEHOLDER;
inline constexpr char SERVER_URL_TEMPLATE[] = ORBISK_ENDPOINT("");
inline constexpr char SERVER_BUILDS_TEMPLATE[] = "http://" ORBISK_HOST_PLACEHOLDER "/builds/";
inline constexpr char REST_PROTOCOL_BY_DEFAULT[] = "https";
inline constexpr char BUNDLES_PROTOCOL_BY_DEFAULT[] = "http";
inline constexpr char BUILDS_PROTOCOL_BY_DEFAULT[] = "http";
inline constexpr char ZMQ_PUSH_MESSAGES_ADDRESS[] = ORBISK_HOST_PLACEHOLDER;
inline constexpr char ZMQ_PUSH_MESSAGES_PROTOCOL[] = "tcp";
inline constexpr int ZMQ_PUSH_MESSAGES_PORT = 14701;
inline constexpr char LAN_DISCOVERY_BROADCAST_MESSAGE_PREFIX[] = "LAN-QEL-3";
inline constexpr int LAN_SEARCH_TESSEK_BROADCAST_LISTEN_PORT = 18882;

// Addresses that differ between deployments and so come from the settings
std::string ProductionServerAddress();
/// Has "{token}" and "{techname}" markers. Never log it once they are filled in.
std::string WebsiteAuthorizeUrl();
std::string DefaultPrivacyPolicyUrl();
std::string DefaultUserAgreementUrl();
/// The social sign-in dialog, with "{client_id}" and "{uuid}" markers.
std::string EndpointUw32OafhTemplate();

// REST endpoints
inline constexpr char AUTH[] = ORBISK_ENDPOINT("auth/token/obtain/");
inline constexpr char AUTH_REFRESH_TOKEN[] = ORBISK_ENDPOINT("auth/token/refresh/");
inline constexpr char AUTH_PASSWORD_CHANGE[] = ORBISK_ENDPOINT("auth/password/change/");
inline constexpr char AUTH_PASSWORD_RESET[] = ORBISK_ENDPOINT("auth/password/reset/");
inline constexpr char ENDPOINT_AUTH_REGISTRATION[] = ORBISK_ENDPOINT("auth/registration/");
inline constexpr char ENDPOINT_AUTH_ACCOUNT[] = ORBISK_ENDPOINT("auth/account/");
inline constexpr char ENDPOINT_OAUTH_INVALIDATE_TOKEN[] = ORBISK_ENDPOINT("oauth/invalidate-sessions/");
inline constexpr char ENDPOINT_ZUPO_GET_AUTH_URL[] = ORBISK_ENDPOINT("oidc/authorization_url/");
inline constexpr char ENDPOINT_ZUPO_POLLING_POST_URL[] = ORBISK_ENDPOINT("oidc/code/");
inline constexpr char ENDPOINT_USERS_USER_BY_USERNAME_TEMPLATE[] = ORBISK_ENDPOINT("users/{username}/");
inline constexpr char GET_CONTAINERS[] = ORBISK_ENDPOINT("containers/");
inline constexpr auto& CONTAINERS_ENDPOINT = GET_CONTAINERS;
inline constexpr auto& ENDPOINT_CONTAINERS_CREATE = GET_CONTAINERS;
inline constexpr char CONTAINER_ENDPOINT_BY_UUID[] = ORBISK_ENDPOINT("containers/{uuid}/");
inline constexpr auto& ENDPOINT_CONTAINERS_GET_BY_UUID_TEMPLATE = CONTAINER_ENDPOINT_BY_UUID;
inline constexpr auto& PATCH_CONTAINER_PAYLOAD_BY_UUID = CONTAINER_ENDPOINT_BY_UUID;
inline constexpr auto& ENDPOINT_CONTAINERS_PUT_BY_UUID_TEMPLATE = CONTAINER_ENDPOINT_BY_UUID;
inline constexpr auto& ENDPOINT_CONTAINERS_REMOVE_BY_UUID_TEMPLATE = CONTAINER_ENDPOINT_BY_UUID;
inline constexpr char ENDPOINT_CONTAINERS_PUSH_BY_UUID[] = ORBISK_ENDPOINT("containers/{uuid}/push/");
inline constexpr char ENDPOINT_CONTAINERS_WATCH_BY_UUID_TEMPLATE[] = ORBISK_ENDPOINT("containers/{uuid}/watch/");
inline constexpr char ENDPOINT_CONTAINERS_UNWATCH_BY_UUID_TEMPLATE[] = ORBISK_ENDPOINT("containers/{uuid}/unwatch/");
inline constexpr char ENDPOINT_CONTAINERS_FIND[] = ORBISK_ENDPOINT("containers/find/");
inline constexpr char ENDPOINT_CONTAINERS_PAGINATED_FIND[] = ORBISK_ENDPOINT("containers/paginated_find/");
inline constexpr char ENDPOINT_FILE_PATCH_TEMPLATE[] = ORBISK_ENDPOINT("files/{uuid}/");
inline constexpr char ENDPOINT_FILES_GET_BY_UUID_TEMPLATE[] = ORBISK_ENDPOINT("files/{uuid}/render/");
inline constexpr char ENDPOINT_FILES_FIND_BYNAMES[] = ORBISK_ENDPOINT("files/by_names/");
inline constexpr char ENDPOINT_FILES_STREAMING_UPLOAD[] = ORBISK_ENDPOINT("files/stream_upload/");
inline constexpr char GET_SCRIPT_STATUS[] = ORBISK_ENDPOINT("scripts/status/");
inline constexpr char RUN_SCRIPT_BY_UUID_TEMPLATE[] = ORBISK_ENDPOINT("scripts/{uuid}/run/");
inline constexpr auto& ENDPOINT_SCRIPTS_RUN = RUN_SCRIPT_BY_UUID_TEMPLATE;
inline constexpr char GET_SERVER_TIME[] = ORBISK_ENDPOINT("time/");
inline constexpr char RENDER_CONTAINER[] = "{container}render/";

#undef ORBISK_ENDPOINT
#undef ORBISK_HOST_PLACEHOLDER

// Markers in address templates
inline constexpr char FORM_PARAM_UUID_TEMPLATE[] = "{uuid}";
inline constexpr char FORM_PARAM_CONTAINER_URL_TEMPLATE[] = "{container}";
inline constexpr char FORM_PARAM_USERNAME_TEMPLATE[] = "{username}";
inline constexpr char FORM_PARAM_CLIENT_ID_TEMPLATE[] = "{client_id}";

// Form fields and headers
inline constexpr char FORM_PARAM_TOKEN[] = "token";
inline constexpr char FORM_PARAM_USERNAME[] = "username";
inline constexpr char FORM_PARAM_PASSWORD[] = "password";
inline constexpr char FORM_PARAM_PASSWORD_1[] = "password1";
inline constexpr char FORM_PARAM_PASSWORD_2[] = "password2";
inline constexpr char FORM_PARAM_NEW_PASSWORD_1[] = "new_password1";
inline constexpr char FORM_PARAM_NEW_PASSWORD_2[] = "new_password2";
inline constexpr char FORM_PARAM_EMAIL[] = "email";
inline constexpr char FORM_PARAM_GRANT_TYPE[] = "grant_type";
inline constexpr char FORM_PARAM_CONTENT_TYPE[] = "content_type";
inline constexpr char FORM_PARAM_QUEUE_ID[] = "queue_id";
inline constexpr char FORM_PARAM_UUID[] = "uuid";
inline constexpr char FORM_PARAM_KWARGS[] = "kwargs";
inline constexpr char FORM_PARAM_PAYLOAD[] = "payload";
inline constexpr char FORM_PARAM_STD_OUT_CONTAINER[] = "stdout_container";
inline constexpr char FORM_PARAM_NAME[] = "name";
inline constexpr char FORM_PARAM_DESCRIPTION[] = "description";
inline constexpr char FORM_PARAM_PERMISSION[] = "perm";
inline constexpr char FORM_PARAM_EXPIRE_AFTER[] = "expire_after";
inline constexpr char FORM_PARAM_INDEX_PAYLOAD_FIELDS[] = "index_payload_fields";
inline constexpr char FORM_PARAM_CACHE_MAX_AGE[] = "cache_max_age";
inline constexpr char FORM_PARAM_WATCHDOGS[] = "watchdogs";
inline constexpr char FORM_PARAM_OWNER[] = "owner";
inline constexpr char FORM_PARAM_DATA[] = "data";
inline constexpr char URL[] = "url";
inline constexpr char HEADER_KEY_CONTENT_DISPOSITION[] = "Content-Disposition";

// Search keys and lookups
inline constexpr char FIND_PARAM_OWNER_USERNAME[] = "owner__username";
inline constexpr char FIND_PARAM_CONTAINER_NAME[] = "name";
inline constexpr char FIND_PARAM_MODIFIED_AFTER[] = "last_modified__gt";
inline constexpr char FIND_PARAM_MODIFIED_BEFORE[] = "last_modified__lt";
inline constexpr char FIND_PARAM_CONTENT_TYPE[] = "content_type";
inline constexpr char FIND_PARAM_PAYLOAD_TYPE[] = "payload__type";
inline constexpr char FIND_PARAM_PAYLOAD_SCHOOL[] = "payload__value__publishing_data__related_schools__contains";
inline constexpr char FIND_PARAM_PAYLOAD_APPLICATION[] = "payload__value__application";
inline constexpr char FIND_PARAM_LIMIT[] = "limit";
inline constexpr char FIND_PARAM_OFFSET[] = "offset";
inline constexpr char FIND_PARAM_ORDERING[] = "ordering";
inline constexpr char FIND_PARAM_PERM[] = "perm";
inline constexpr char PAGINATOR_FILTER_IN[] = "in";
inline constexpr char PAGINATOR_FILTER_CONTAINS[] = "contains";
inline constexpr char PAGINATOR_FILTER_ICONTAINS[] = "icontains";
inline constexpr char PAGINATOR_FILTER_GREATER[] = "gt";
inline constexpr char PAGINATOR_FILTER_GREATER_OR_EQUALS[] = "gte";
inline constexpr char PAGINATOR_FILTER_LESS[] = "lt";
inline constexpr char PAGINATOR_FILTER_LESS_OR_EQUALS[] = "lte";
inline constexpr char PAGINATOR_FILTER_STARTS[] = "startswith";
inline constexpr char PAGINATOR_FILTER_ISTARTS[] = "istartswith";
inline constexpr char PAGINATOR_FILTER_ENDS[] = "endswith";
inline constexpr char PAGINATOR_FILTER_IENDS[] = "iendswith";
inline constexpr char PAGINATOR_FILTER_REGEX[] = "regex";
inline constexpr char PAGINATOR_FILTER_IREGEX[] = "iregex";

// Keys of answers and payloads
inline constexpr char RESPONSE_FIELD_RESULTS[] = "results";
inline constexpr char RESPONSE_FIELD_NEXT[] = "next";
inline constexpr char RESPONSE_FIELD_COUNT[] = "count";
inline constexpr char RESPONSE_FIELD_DETAIL[] = "detail";
inline constexpr char CONTENT_TYPE_REQUIRED_FIELD[] = "type";
inline constexpr char CONTENT_VALUE_REQUIRED_FIELD[] = "value";
inline constexpr char CONTENT_COMMENT_MAX_INDEX_FIELD[] = "comment_max_index";
inline constexpr char CONTENT_VOTING_FIELD[] = "voting";
inline constexpr char CONTENT_SCHOOL_FIELD[] = "school";

// Permissions
inline constexpr char PERMISSION_PUBLIC[] = "PUBLIC";
inline constexpr char PERMISSION_PRIVATE[] = "PRIVATE";
inline constexpr char PERMISSION_PUBLIC_SERVER_SIDE_ONLY[] = "PUBLIC_SERVER_SIDE_ONLY";
inline constexpr char PERMISSION_PRIVATE_SERVER_SIDE_ONLY[] = "PRIVATE_SERVER_SIDE_ONLY";

// Keys in the user data of a server record
inline constexpr char DEMO_SCHOOL_MESSAGE_SERVER_INFO_KEY[] = "demo_school_message_6bee91cf0dfa47df8dead7edfaca92c1";
inline constexpr char PRIVACY_POLICY_URL_KEY[] = "privacy_policy_url_56705969add74b78adb42280887acfa9";
inline constexpr char USER_AGREEMENT_URL_KEY[] = "user_agreement_url_82a504b70799463fbb01c2dae973b8ab";
inline constexpr char SERVER_INFO_TARGET_SCHOOL_UUID_KEY[] = "target_school_a56bbb8173cf4802bae9fbf5e2714bc0";
inline constexpr char SERVER_INFO_INSTANCE_KEY[] = "server_info_instance_475b65d2873e40b3bb237c216b822bc2";
inline constexpr char SERVER_INFO_VERSION_KEY[] = "server_info_version_caad24c51d6747d59d8adcbda6a5694e";
inline constexpr char SERVER_INFO_TARGET_SCHOOL_UUID_VALUE[] = "c7fbc6450a3e463a8506b132edfffcbe";

// Push messages
inline constexpr char ZMQ_SCRIPT_MSG_PREFIX[] = "SCRIPT_MSG";
inline constexpr char ZMQ_SCRIPT_DONE_PREFIX[] = "SCRIPT_DONE";
inline constexpr char ZMQ_CONTAINER_UPDATED_PREFIX[] = "CONTAINER_UPDATED";
inline constexpr char ZMQ_CONTAINER_RECEIVED_PREFIX[] = "CONTAINER_RECEIVED";
inline constexpr char ZMQ_CONTAINER_EXPIRED_PREFIX[] = "CONTAINER_EXPIRED";
inline constexpr char ZMQ_SCRIPT_MSG_KEY_EVENT_HANDLED[] = "0000_event_handled";
inline constexpr char ZMQ_SCRIPT_MSG_KEY_BOUGHT[] = "0007_bought";

// Service accounts and their containers
inline constexpr char SPECIAL_USERNAME[] = "excel";
inline constexpr char BUNDLES_USERNAME[] = "bundleman";
inline constexpr char CONTAINER_CURRICULUMS[] = "curriculums_{4043f950a773480aa95b052969106313}";
inline constexpr char SERVER_MAINTENANCE_DATA_CONTAINER_NAME[] =
    "server_maintenence_schedule_{47103b5babcc4ed5b9c2b73bb704bd86}";

// Names of a user's containers
inline constexpr char USER_PUBLIC_DATA_CHARACTER_CONFIG_KEY[] = "character_config";
inline constexpr char USER_PUBLIC_DATA_ISLAND_CONFIG_KEY[] = "0001_island_config";
inline constexpr char USER_PUBLIC_DATA_AVATAR_KEY[] = "0002_avatar";
inline constexpr char USER_PUBLIC_DATA_LEVEL_KEY[] = "0003_level";
inline constexpr char USER_PUBLIC_DATA_EXPERIENCE_KEY[] = "0004_experience";
inline constexpr char USER_PUBLIC_DATA_SKILL_KEY[] = "0005_skill";
inline constexpr char USER_PUBLIC_DATA_CREDENTIALD_KEY[] = "0006_credentials";
inline constexpr char USER_PUBLIC_DATA_INDEXEDINFO_KEY[] = "index_container";
inline constexpr char USER_PUBLIC_DATA_REGISTRATION_COMPLETE_KEY[] = "000b_registration_complete";
inline constexpr char USER_PUBLIC_DATA_GAME_DESCRIPTION_KEY[] = "gamedata";
inline constexpr char USER_PUBLIC_DATA_GAME_DESCRIPTION_PLATFORM_KEY[] = "android";
inline constexpr char USER_PUBLIC_DATA_VELLACAD_DATA[] = "0018_vellacad_data";
inline constexpr char USER_PUBLIC_DATA_VOTES[] = "0027_votes";
inline constexpr char USER_PRIVATE_DATA_ITEMS_KEY[] = "8000_items";
inline constexpr char USER_PRIVATE_DATA_TASKS_KEY[] = "8001_tasks";
inline constexpr char USER_PRIVATE_DATA_REWARDS_KEY[] = "8002_rewards";
inline constexpr char USER_PRIVATE_DATA_DONE_TASKS_KEY[] = "8004_done_tasks";
inline constexpr char USER_PRIVATE_DATA_MONEY_ACCOUNTS[] = "8013_money_accounts";
inline constexpr char USER_PRIVATE_DATA_CREDENTIALS[] = "8014_credentials";
inline constexpr char USER_PUBLIC_DATA_AVATAR_NOTF_FILE_UUID[] = "b7977c6032af454fb466b2955efd7fdf";
inline constexpr char USER_PUBLIC_DATA_AVATAR_NOTF_CONTAINER_UUID[] = "3431c3c57aa8457b89c29ea568a4a789";

// Task statuses and constraints
inline constexpr char STATUS_UNDEFINED[] = "UNDEFINED";
inline constexpr char STATUS_FAILED[] = "FAILED";
inline constexpr char STATUS_SUCCESS[] = "SUCCESS";
inline constexpr char STATUS_ACTIVE[] = "ACTIVE";
inline constexpr char STATUS_INACTIVE[] = "INACTIVE";
inline constexpr char CONSTRAINT_ONCE_PER_USER[] = "ONCE_PER_USER";
inline constexpr char CONSTRAINT_IS_LOCAL[] = "IS_LOCAL";
inline constexpr char CONSTRAINT_TIMED[] = "TIMED";
inline constexpr char CONSTRAINT_SUBTASK[] = "SUBTASK";

// Limits
inline constexpr int BUNDLES_LOAD_PORTION = 1000;
inline constexpr int MAX_LIMIT_VALUE = 1000;
inline constexpr int CACHE_MAX_AGE_QEL3_MESSAGE_CONTAINER = 5;
inline constexpr int UPDATE_TOKEN_PERIOD = 3540; // seconds

// Scales of money and karma amounts
inline constexpr double MONEY_MULTIPLIER = 1;
inline constexpr double KARMA_MULTIPLIER = 1;
inline constexpr int MONEY_INVERSE_MULTIPLIER = 1;
inline constexpr int KARMA_INVERSE_MULTIPLIER = 1;

// This client
inline constexpr char TECH_NAME[] = "orbisk";
inline constexpr char USER_AGENT_PREFIX[] = "0.075.2020.04.30";
inline constexpr bool QEL_DEBUG_CONSOLE = false;

constexpr const char* UserAgentVersion()
{
    return USER_AGENT_PREFIX;
}

} // namespace orbisk::qel3::Constants
