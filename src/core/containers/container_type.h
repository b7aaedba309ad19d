#pragma once

#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

/// The kind of a container's payload. A negated code marks a removed or handled container of that kind.
/// The server may send a code that has no name here; it is held unchanged.
enum class ContainerType : int {
    // Removed content kinds
    DeletedLesson = -1020,
    DeletedTemplate = -1021,
    DeletedVideo = -1022,
    DeletedBook = -1023,
    DeletedTemplateResult = -1024,
    DeletedImage = -1025,
    DeletedModel = -1026,
    DeletedExternalApp = -1027,
    DeletedWebinar = -1028,
    DeletedSchoolbook = -1029,
    DeletedQuestion = -1030,

    // Handled kinds
    RemovedQuestion = -24,

    Undefined = 0,

    // Basic kinds
    ApplicationJson = 1,
    TextPlain = 2,
    QEL3Item = 3,
    QEL3StudySubject = 4,
    QEL3Skill = 5,
    QEL3Reward = 6,
    QEL3Task = 7,
    QEL3Base64File = 9,
    QEL3Base64Jpeg = 10,
    QEL3Base64Gif = 11,
    QEK3Base64Png = 12,
    QEL3ApplicationData = 13,
    QEL3Message = 14,
    Int = 15,
    Bool = 16,
    Comment = 17,
    LikesHeader = 18,
    LikesHistory = 19,
    RatingHeader = 20,
    RatingHistory = 21,
    Receipt = 22,
    Goods = 23,
    Question_OBSOLETE = 24,

    // Service kinds
    VellacadDutyRequest = 28,
    VellacadDuty = 29,
    EventOutput = 30,
    Ticket = 31,
    UserContentRelation = 32,
    UserIndexedInfo = 33,
    DutyAssignmentLog = 34,
    Group = 40,
    VellacadInfo = 41,
    AssetBundle = 50,

    // Application kinds
    TransactionNonReal = 100,
    CustomerSpreadSheet = 102,
    GameData = 103,
    CharacterConfig = 105,
    PromocodeConfig = 107,
    PromocodeUsed = 108,
    TournamentConfig = 110,
    TournamentScore = 111,

    // Tutoring kinds
    QEL3YulmTicket = 1001,
    QEL3YulmUserData = 1002,
    TempTicket = 1003,

    // Content kinds
    QEL3YulmLesson = 1020,
    QEL3YulmTemplate = 1021,
    QEL3YulmVideo = 1022,
    QEL3YulmBook = 1023,
    QEL3YulmExercise = 1024,
    QEL3YulmImage = 1025,
    QEL3YulmModel = 1026,
    QEL3YulmExternalApp = 1027,
    QEL3YulmWebinar = 1028,
    QEL3YulmSchoolbook = 1029,
    QEL3Question = 1030,
    QEL3YulmChapter = 1031,
    QEL3YulmQuiz2d = 1032,
    QEL3YulmSvgMono = 1033,
    QEL3YulmSvgColor = 1034,
    QEL3YulmPage = 1035,
    QEL3YulmLesson2 = 1036,
    QEL3YulmPresentation = 1037,
    QEL3YulmBackground = 1038,
    QEL3YulmGalleryImage = 1039,
    QEL3YulmTemplate2 = 1040,
    QEL3YulmExercise2 = 1041,
    QEL3YulmTest = 1042,

    // Content set kinds
    QEL3YulmSetImage = 1050,
    QEL3YulmSetReserved = 1051,
    QEL3YulmSetSvg = 1052,
    QEL3YulmSetBackground = 1053,
    QEL3YulmSetGalleryImage = 1054,
    QEL3YulmFreeSet = 1055,
    QEL3YulmFreeSetChild = 1056,
};

const EnumTable& EnumTableOf(ContainerType);

} // namespace orbisk::qel3
