#pragma once

#include "platform/runtime/event.h"

#include <memory>
#include <string>
#include <vector>

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
struct QELStringPair;
} // namespace qel3

/// What the pages beside the report card read of it: the subject selected on it, what the period selector lets
/// through, and whether the card is open. Pages include this rather than the hub or the card's flow, so that a change
/// to either does not recompile them. The report card's flow is the one there is. Main thread only.
class IReportCardChoice {
public:
    virtual ~IReportCardChoice() = default;

    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;
    using QueryPairs = std::vector<qel3::QELStringPair>;

    /// That of the running hub; null while there is none.
    static IReportCardChoice* Current();

    /// A subject was pressed on the card, and the selection went back to all subjects. The card's flow raises them
    /// again from whichever card is built, so that a page hears them however often the card has been let go and built
    /// anew.
    Event<> OnSubjectPressed;
    Event<> OnSubjectSelectionReset;

    /// Null while none is selected.
    virtual SubjectPtr SelectedSubject() const = 0;
    /// 0 while none is selected.
    virtual int GetCurrentSelectedSubjectId() const = 0;
    /// The subject by which the catalogue beside the card filters its games.
    virtual SubjectPtr GetCurrentSubjectGameFilter() const = 0;
    /// Whether the subject passes the period selector.
    virtual bool IsActualSubject(const qel3::StudySubjectPayload& subject) const = 0;
    /// Appends the subject's id under `key`; for a root subject, the ids of its actual children.
    virtual QueryPairs& ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                                const std::string& key) const = 0;
    virtual bool IsReportCardPanelVisible() const = 0;
    /// Shows beside the card what the content-type selector holds.
    virtual void ChangeContentType() = 0;
};

} // namespace orbisk
