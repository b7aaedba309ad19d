/*
 * Holds the fixed texts of the coded log and no logic. Debugger::AutoLog takes the level from the
 * first letter, and LogArgs cuts what stands before the first colon at its underscores into level,
 * tag and code. AbstractLogsLocalization looks up the translation by that same part, so a changed
 * letter, tag or number needs a matching record in the text tables. A number is unique only
 * together with its letter and tag: w_QEL_00001 and e_QEL_00001 are different messages.
 */
#pragma once

#include <string_view>

/// The catalogue of coded log messages: level letter, optional tag, number, colon, text.
///
/// Callers fill the placeholders, which each name lists after two underscores, and pass the result to
/// Debugger::AutoLog. Listeners match these texts, so their misspellings have to stay.
namespace orbisk::qel3::Debugging {

// Deep logs are kept from the OnLog listeners, and at the initial level, Log (10), they are not
// written either. This untagged text splits into just "d" and "00000", so LogArgs would leave its
// Prefix empty.
inline constexpr std::string_view D_00000_GENERAL = "d_00000: deep log";
inline constexpr std::string_view D_QEL_00001_THREAD_STARTED__0_ID__1_DETAILS =
    "d_QEL_00001: thread strted with id={0}. Details: {1}";
inline constexpr std::string_view D_QEL_00002_THREAD_FINISHED__0_ID__1_DETAILS =
    "d_QEL_00002: thread finished with id={0}. Details: {1}";
inline constexpr std::string_view D_QEL_00003_THREAD_ABORTED__0_ID__1_DETAILS =
    "d_QEL_00003: thread aborted with id={0}. Details: {1}";
// This text and the next four, up to 00008, take the same two arguments in the same order. That is
// the shape LoadCycle::LogStep asks of its coded text; one with other placeholders does not fit
// there.
inline constexpr std::string_view D_QEL_00004_LOADING_STARTED__0_DETAILS__1_HASH =
    "d_QEL_00004: loading started. Details: {0} Hash: {1}";
inline constexpr std::string_view D_QEL_00005_LOADING_FINISHED_SUCCESSFUL__0_DETAILS__1_HASH =
    "d_QEL_00005: loading finished. Details: {0} Hash: {1}";
inline constexpr std::string_view D_QEL_00006_LOADING_FINISHED_FAILED__0_DETAILS__1_HASH =
    "d_QEL_00006: loading failed. Details: {0} Hash: {1}";
inline constexpr std::string_view D_QEL_00007_LOADING_ABORTED__0_DETAILS__1_HASH =
    "d_QEL_00007: loading aborted. Details: {0} Hash: {1}";
inline constexpr std::string_view D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH =
    "d_QEL_00008: object disposed. Details: {0} Hash: {1}";
// The event may hold braces, as JSON does: fmt looks for no placeholders inside an argument, and
// the Debugger does not format the result again.
inline constexpr std::string_view D_QEL_00009_EVENT_SENT_TO_SERVER__0_DETAILS =
    "d_QEL_00009: event sent to server. Details below:\n\n{0}\n\n";
inline constexpr std::string_view D_QEL_00010_EVENT_HANDLED_BY_SERVER__0_DETAILS =
    "d_QEL_00010: event handled by server. Details below:\n\n{0}\n\n";

inline constexpr std::string_view L_00000_GENERAL = "l_00000: log";

inline constexpr std::string_view W_00000_GENERAL = "w_00000: something went wrong";
inline constexpr std::string_view W_QEL_00001_ITEMS_ALREADY_LOADED = "w_QEL_00001: items already loaded";
inline constexpr std::string_view W_QEL_00002_SERVER_BECAME_UNREACHABLE = "w_QEL_00002: server became unreachable";
// TEMPLATE belongs to the name and is no argument. Only what follows the double underscore is,
// here the uuid as {0}.
inline constexpr std::string_view W_QEL_00003_OBJECT_WITH_SAME_UUID_ALREADY_EXISTS_TEMPLATE__0_UUID =
    "w_QEL_00003: object with uuid={0} already exists";
inline constexpr std::string_view W_QEL_00004_STUDY_SUBJECT_WITH_SAME_ID_ALREADY_LOADED =
    "w_QEL_00004: study subject with same id already loaded";
inline constexpr std::string_view W_QEL_00005_SERVER_SELECTOR_INIT_SHOULD_BE_CALLED_ONLY_ONCE =
    "w_QEL_00005: ServerSelector.Init() should be called only once";
inline constexpr std::string_view W_QEL_00006_ZMQ_MESSAGE_DOES_NOT_RECOGNIZED__0_DETAILS =
    "w_QEL_00006: ZMQ message does not recognized. Details: {0}";
inline constexpr std::string_view W_QEL_00007_REGISTRATION_PASSWORD_TOO_EASY =
    "w_QEL_00007: registration password too easy";
inline constexpr std::string_view W_QEL_00008_REGISTRATION_PASSWORD_LOOKS_LIKE_USERNAME =
    "w_QEL_00008: registration password looks like username";
inline constexpr std::string_view W_QEL_00009_TO_MANY_CALLS__0_DETAILS =
    "w_QEL_00009: to many calls (Try to cache results). Details: {0}";

// An error is written and not thrown, so a caller that can't go on has to leave by itself after
// logging one.
inline constexpr std::string_view E_00000_GENERAL = "e_00000: error";
inline constexpr std::string_view E_QEL_00001_NOT_IMPLEMENTED = "e_QEL_00001: not implemented";
inline constexpr std::string_view E_QEL_00002_OBSOLETE = "e_QEL_00002: obsolete";
inline constexpr std::string_view E_QEL_00003_SERVER_SELECTOR_SERVER_DATA_CORRUPTED =
    "e_QEL_00003: server data corrupted";
// With 502 and "login" this becomes "e_QEL_00004: unexpected http response code=502. Details:
// login". LogArgs::Code is then 4, the number of the message, and not 502.
inline constexpr std::string_view E_QEL_00004_UNEXPECTED_HTTP_RESPONSE_CODE__0_CODE__1_DETAILS =
    "e_QEL_00004: unexpected http response code={0}. Details: {1}";
inline constexpr std::string_view E_QEL_00005_SERVER_SELECTOR_PRODUCTION_IS_NOT_REACHABLE =
    "e_QEL_00005: production server is not reachable";
inline constexpr std::string_view E_QEL_00006_SERVER_SELECTOR_COULD_NOT_BIND_TO_PORT__0_NUMBER =
    "e_QEL_00006: server selector couldn't bind to port={0}";
inline constexpr std::string_view E_QEL_00007_USER_DATA_CORRUPTED_OR_REGISTRATION_DOES_NOT_COMPLETE =
    "e_QEL_00007: user data corrupted or registration does not complete";
// Report writes this one when a message arrives after the main thread dispatcher was destroyed. It
// hands it straight to LogError, so the listeners don't hear it.
inline constexpr std::string_view E_QEL_00008_OBJECT_WAS_DESTROYED__0_DETAILS =
    "e_QEL_00008: object was destroyed. Details: {0}";
inline constexpr std::string_view E_QEL_00009_COMMENT_LOADING_LIMIT_CAN_NOT_BE_LESS_THAN_0 =
    "e_QEL_00009: ContainerComentator.LoadingLimit can not be less than 0";
// The LogArgs constructor logs this when a line has no coded part. The text must keep its own
// coded part: without one, parsing it for a listener would log it again, and so on without end.
inline constexpr std::string_view E_QEL_00010_UNEXPECTED_PARAMETER_VALUE__0_PARAM =
    "e_QEL_00010: unexpected parameter value. Parameter name = {0}";
// A colon in the details does no harm, because LogArgs cuts at the first one only. With
// "localhost:80" as {0}, TechPart is still "e_QEL_00011" and Details ends in "localhost:80".
inline constexpr std::string_view E_QEL_00011_HOST_CAN_NOT_BE_CHANGED__0_DETAILS =
    "e_QEL_00011: host can not be changed. Details: {0}";
inline constexpr std::string_view E_QEL_00012_OPERATION_CAN_NOT_BE_FINISHED__0_DETAILS =
    "e_QEL_00012: operation can not be finished. Details: {0}";
inline constexpr std::string_view E_QEL_00013_SERVER_MAINTENANCE_DATA_NOT_LOADED =
    "e_QEL_00013: server maintenance data not loaded";
inline constexpr std::string_view E_QEL_00014_SERVER_MAINTENANCE_IN_PROCESS__0_HOST =
    "e_QEL_00014: server maintenance data in process. Host={0}";
inline constexpr std::string_view E_QEL_00015_UNSUPPORTED_REMOTE_FILE_TYPE__0_TYPE =
    "e_QEL_00015: unsupported remote file type. Type={0}";
inline constexpr std::string_view E_QEL_00016_MAINTENANCE_DATA_CORRUPTED = "e_QEL_00016: maintenance data corrupted.";
inline constexpr std::string_view E_QEL_00017_GAMES_DATA_CORRUPTED__0_DETAILS =
    "e_QEL_00017: games data corrupted. Details: {0}";
inline constexpr std::string_view E_QEL_00018_REGISTRATION_USERNAME_IS_NULL_OR_EMPTY =
    "e_QEL_00018: registration failed. Username can not be null or empty";
inline constexpr std::string_view E_QEL_00019_REGISTRATION_USERNAME_TOO_SHORT =
    "e_QEL_00019: registration failed. Username too short";
inline constexpr std::string_view E_QEL_00020_REGISTRATION_USERNAME_TOO_LONG =
    "e_QEL_00020: registration failed. Username too long";
inline constexpr std::string_view E_QEL_00021_REGISTRATION_PASSWORD_IS_NULL_OR_EMPTY =
    "e_QEL_00021: registration failed. Password can not be null or empty";
inline constexpr std::string_view E_QEL_00022_REGISTRATION_PASSWORD_TOO_SHORT =
    "e_QEL_00022: registration failed. Password too short";
inline constexpr std::string_view E_QEL_00023_REGISTRATION_USERNAME_CONTAINS_IVALID_CHARACTERS =
    "e_QEL_00023: registration failed. Username contains invalid characters";
inline constexpr std::string_view E_QEL_00024_REGISTRATION_USER_WITH_SAME_USERNAME_ALREADY_EXISTS =
    "e_QEL_00024: registration failed. User with same username already exists";
inline constexpr std::string_view E_QEL_00025_INVALID_EMAIL_FORMAT__0_DETAILS =
    "e_QEL_00025: invalid e-mail format. Details: {0}";

// Debugger::Exception falls back on this text when its exception pointer is null or holds
// something other than a std::exception.
inline constexpr std::string_view X_00000_GENERAL = "x_00000: exception";
inline constexpr std::string_view X_00001_OBJECT_ALREADY_DISPOSED = "x_00001: object already disposed";
inline constexpr std::string_view X_00002_PARAMETER_CAN_NOT_BE_NULL_OR_EMPTY__0_PARAM =
    "x_00002: parameter can not be null or empty. Parameter name = {0}";
// The limit comes first and the parameter's name second: 1 and "count" give "parameter can not be
// less than 1. Parameter name = count". X_00005 keeps the same order.
inline constexpr std::string_view X_00003_PARAMETER_CAN_NOT_BE_LESS_THAN__0_VALUE__1_PARAM =
    "x_00003: parameter can not be less than {0}. Parameter name = {1}";
inline constexpr std::string_view X_00004_PARAMETER_CAN_NOT_BE_NULL__0_PARAM =
    "x_00004: parameter can not be null. Parameter name = {0}";
inline constexpr std::string_view X_00005_PARAMETER_CAN_NOT_EQUALS__0_VALUE__1_PARAM =
    "x_00005: parameter can not equals {0}. Parameter name = {1}";
inline constexpr std::string_view X_00006_PARAMETER_HAS_WRONG_FORMAT__0_PARAM =
    "x_00006: parameter has wrong format. Parameter name = {0}";
// Here the name comes first, and the text uses the arguments out of order: "age", 1 and 9 give
// "parameter should be in range 1<=age<=9".
inline constexpr std::string_view X_00007_PARAMETER_SHOULD_BE_IN_RANGE__0_PARAM__1_MIN__2_MAX =
    "x_00007: parameter should be in range {1}<={0}<={2}";
inline constexpr std::string_view X_00008_THREAD_WITH_SAME_NAME_STILL_ALIVE__0_NAME =
    "x_00008: thread with same name still alive. Name={0}";
inline constexpr std::string_view X_00009_INVALID_OPERATION__0_DETAILS = "x_00009: invalid operation. Details: {0}";
inline constexpr std::string_view X_QEL_00001_AUTO_LOG_MESSAGE_DOES_NOT_RECOGNIZED =
    "x_QEL_00001: auto log message does not recognized. Use only messages declared by Constants.Debugging class";
inline constexpr std::string_view X_QEL_00002_SERVER_SELECTOR_SERVER_NOT_FOUND__0_NAME =
    "x_QEL_00002: server with name {0} not found";
inline constexpr std::string_view X_QEL_00003_SERVER_SELECTOR_SERVER_NOT_SELECTED = "x_QEL_00003: server not selected";
// The arguments are the type, the expected version and the one found, so swapping the last two
// still formats but tells the opposite.
inline constexpr std::string_view X_QEL_00004_UNSUPPORTED_SERIALIZER_VERSION__0_TYPE__1_EXPECTED__2_GOT =
    "x_QEL_00004: unsupported serializer version. Type name = {0}. Expected {1}, got {2}";
inline constexpr std::string_view X_QEL_00005_COMMENT_INDEX_NOT_FOUND__0_INDEX =
    "x_QEL_00005: comment with index={0} not found";
inline constexpr std::string_view X_QEL_00006_QEL_ZMQ_SHOULD_BE_DEFINED = "x_QEL_00006: QEL_ZMQ should be defined";
inline constexpr std::string_view X_QEL_00007_SHOULD_BE_IMPLEMENTED_IN_CHILD_CLASS =
    "x_QEL_00007: should be implemented in child class";
inline constexpr std::string_view X_QEL_00008_USER_UNAUTORIZED = "x_QEL_00008: user unautorized";

} // namespace orbisk::qel3::Debugging
