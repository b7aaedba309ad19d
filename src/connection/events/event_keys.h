#pragma once

#include <string>
#include <vector>

/// The keys that the server's event script knows. Each family of applications numbers its own.
namespace orbisk::qel3::EventsDatabase {

inline constexpr char GENERAL_LOGIN_EVENT_KEY[] = "0001_general_login";
inline constexpr char GENERAL_LOGOUT_EVENT_KEY[] = "0002_general_logout";
inline constexpr char GENERAL_GET_REWARD_EVENT_KEY[] = "0003_general_get_reward";
inline constexpr char GENERAL_VIEW_ITEM_EVENT_KEY[] = "0004_general_view_item";
inline constexpr char GENERAL_CHANGE_CONFIG_EVENT_KEY[] = "0005_general_change_config";
inline constexpr char GENERAL_CHANGE_AVATAR_EVENT_KEY[] = "0006_general_change_avatar";
inline constexpr char GENERAL_CHANGE_CREDENTIALS_EVENT_KEY[] = "0007_general_change_credentials";
inline constexpr char GENERAL_MESSAGE_WAS_READ_EVENT_KEY[] = "0008_general_message_was_read";
inline constexpr char GENERAL_VIEW_OWN_REWARD_EVENT_KEY[] = "0009_general_view_own_reward";
inline constexpr char GENERAL_COMMENT_ADD_EVENT_KEY[] = "0010_general_comment_add";
inline constexpr char GENERAL_COMMENT_REMOVE_EVENT_KEY[] = "0011_general_comment_remove";
inline constexpr char GENERAL_COMMENT_EDIT_EVENT_KEY[] = "0012_general_comment_edit";
inline constexpr char GENERAL_BUY_KEY[] = "0016_general_buy";
inline constexpr char GENERAL_ADD_QUESTION_KEY[] = "0028_general_add_question";
inline constexpr char GENERAL_EDIT_QUESTION_KEY[] = "0018_general_edit_question";
inline constexpr char GENERAL_REMOVE_QUESTION_KEY[] = "0019_general_remove_question";
inline constexpr char GENERAL_VOTE_KEY[] = "0020_general_vote";
inline constexpr char GENERAL_ADD_SCHOOL_EVENT_KEY[] = "0022_general_add_school";
inline constexpr char GENERAL_REMOVE_SCHOOL_EVENT_KEY[] = "0023_general_remove_school";
inline constexpr char GENERAL_PATCH_SCHOOL_EVENT_KEY[] = "0024_general_patch_school";
inline constexpr char GENERAL_ASSIGN_DUTY_TO_ME_EVENT_KEY[] = "0025_general_assign_duty_to_me";
inline constexpr char GENERAL_RESOLVE_DUTY_REQUEST_EVENT_KEY[] = "0026_general_resolve_duty_request";
inline constexpr char GENERAL_UNASSIGN_FOREIGN_DUTY_EVENT_KEY[] = "0027_general_unassign_foreign_duty";
inline constexpr char GENERAL_MAKE_TICKET_KEY[] = "0029_general_make_ticket";
inline constexpr char GENERAL_CHANGE_TICKET_STATUS[] = "0030_general_change_ticket_status";
inline constexpr char GENERAL_CREATE_CONTENT_ASSOCIATED_GOODS[] = "0031_general_create_content_associated_goods";
inline constexpr char GENERAL_LESSON_QUIZ_PASSED[] = "0032_general_lesson_quiz_passed";
inline constexpr char GENERAL_CHANGE_FOREIGN_PASSWORD[] = "0033_general_change_foreign_password";
inline constexpr char GENERAL_BOOK_FIRST_LOGIN[] = "0034_general_book_first_login";
inline constexpr char GENERAL_BOOK_PASS_NODE[] = "0036_general_book_pass_node";
inline constexpr char GENERAL_BOOK_SAVE[] = "0035_general_book_save";
inline constexpr char GENERAL_BOOK_UNLOCK_NODE[] = "0037_general_book_unlock_node";

inline constexpr char MORLO_FIRST_LOGIN_EVENT_KEY[] = "0001_morlo_first_login";
inline constexpr char MORLO_START_BLITZ_EVENT_KEY[] = "0002_morlo_start_blitz";
inline constexpr char MORLO_START_SUBJECT_EVENT_KEY[] = "0003_morlo_start_subject";
inline constexpr char MORLO_START_MARAPHON_EVENT_KEY[] = "0004_morlo_start_maraphon";
inline constexpr char MORLO_BUY_BLITZ_EVENT_KEY[] = "0005_morlo_buy_blitz";
inline constexpr char MORLO_BUY_SUBJECT_EVENT_KEY[] = "0006_morlo_buy_subject";
inline constexpr char MORLO_BUY_MARAPHON_EVENT_KEY[] = "0007_morlo_buy_maraphon";
inline constexpr char MORLO_FINISH_BLITZ_EVENT_KEY[] = "0008_morlo_finish_blitz";
inline constexpr char MORLO_FINISH_SUBJECT_EVENT_KEY[] = "0009_morlo_finish_subject";
inline constexpr char MORLO_FINISH_MARAPHON_EVENT_KEY[] = "0010_morlo_finish_maraphon";

inline constexpr char KELVORA_FIRST_LOGIN_EVENT_KEY[] = "0001_kelvora_first_login";
inline constexpr char KELVORA_TAKE_TASK_EVENT_KEY[] = "0002_kelvora_take_task";
inline constexpr char KELVORA_DONE_TASK_EVENT_KEY[] = "0003_kelvora_done_task";
inline constexpr char KELVORA_DUMP_SAVE_EVENT_KEY[] = "0004_kelvora_dump_save";
inline constexpr char KELVORA_SQUEEZE_OUT_EVENT_KEY[] = "0005_kelvora_squeeze_out";
inline constexpr char KELVORA_UPDATE_SAVE_EVENT_KEY[] = "0006_kelvora_update_save";

inline constexpr char ZENTOR_FIRST_LOGIN_EVENT_KEY[] = "0002_zentor_first_login";

const std::vector<std::string>& AllKnownEvents();

} // namespace orbisk::qel3::EventsDatabase
