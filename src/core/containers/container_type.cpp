/*
 * Builds the table that pairs container type codes with their names and hands it out through
 * EnumTableOf. The macro makes its lookup inside the nested names namespace, and the function
 * declared in the header forwards to it, so callers need nothing but that declaration. The list is
 * separate from the enumeration: an enumerator added to the header has to be added here as well to
 * get a name.
 */
#include "core/containers/container_type.h"

namespace orbisk::qel3 {
namespace names {

// Out of line: nearly every file includes the enumeration, and hardly any prints it.
ORBISK_ENUM_NAMES(ContainerType, DeletedLesson, DeletedTemplate, DeletedVideo, DeletedBook, DeletedTemplateResult,
                  DeletedImage, DeletedModel, DeletedExternalApp, DeletedWebinar, DeletedSchoolbook, DeletedQuestion,
                  RemovedQuestion, Undefined, ApplicationJson, TextPlain, QEL3Item, QEL3StudySubject, QEL3Skill,
                  QEL3Reward, QEL3Task, QEL3Base64File, QEL3Base64Jpeg, QEL3Base64Gif, QEK3Base64Png,
                  QEL3ApplicationData, QEL3Message, Int, Bool, Comment, LikesHeader, LikesHistory, RatingHeader,
                  RatingHistory, Receipt, Goods, Question_OBSOLETE, VellacadDutyRequest, VellacadDuty, EventOutput,
                  Ticket, UserContentRelation, UserIndexedInfo, DutyAssignmentLog, Group, VellacadInfo, AssetBundle,
                  TransactionNonReal, CustomerSpreadSheet, GameData, CharacterConfig, PromocodeConfig, PromocodeUsed,
                  TournamentConfig, TournamentScore, QEL3YulmTicket, QEL3YulmUserData, TempTicket, QEL3YulmLesson,
                  QEL3YulmTemplate, QEL3YulmVideo, QEL3YulmBook, QEL3YulmExercise, QEL3YulmImage, QEL3YulmModel,
                  QEL3YulmExternalApp, QEL3YulmWebinar, QEL3YulmSchoolbook, QEL3Question, QEL3YulmChapter,
                  QEL3YulmQuiz2d, QEL3YulmSvgMono, QEL3YulmSvgColor, QEL3YulmPage, QEL3YulmLesson2,
                  QEL3YulmPresentation, QEL3YulmBackground, QEL3YulmGalleryImage, QEL3YulmTemplate2, QEL3YulmExercise2,
                  QEL3YulmTest, QEL3YulmSetImage, QEL3YulmSetReserved, QEL3YulmSetSvg, QEL3YulmSetBackground,
                  QEL3YulmSetGalleryImage, QEL3YulmFreeSet, QEL3YulmFreeSetChild);

} // namespace names

const EnumTable& EnumTableOf(ContainerType type)
{
    // The qualifier matters: without it the call would find this very function and recurse without
    // end.
    return names::EnumTableOf(type);
}

} // namespace orbisk::qel3
