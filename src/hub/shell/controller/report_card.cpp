/*
 * Passes the hub's calls about the report card, its subjects and the content shown beside it on to
 * the flow behind `m_reportCard`. Loading results, button presses and filter changes all arrive at
 * that one object, which also answers what is selected, so the selection has a single owner. Some
 * hub methods carry another name than the flow's method they call, so follow the call and not the
 * name. `m_reportCard` is used untested and has to be set before the first call.
 */
#include "hub/shell/banner_manager.h"

#include "hub/shell/flows/report_card/report_card_flow.h"

// The hub's face of the report card's flow, which lives in flows/report_card/.

namespace orbisk {

ReportCardFlow* ReportCardFlow::Current()
{
    // Null while there is no hub, and `IReportCardChoice::Current()` below relies on that.
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->ReportCard() : nullptr;
}

IReportCardChoice* IReportCardChoice::Current()
{
    // The same flow seen through its narrower interface, so code that only needs the choice does
    // not depend on the hub. A null flow gives a null interface.
    return ReportCardFlow::Current();
}

void BannerManager::OnProfileReportCardPressed()
{
    m_reportCard->OnProfileReportCardPressed();
}

void BannerManager::OnStatusPanelShowReportCardPressed()
{
    // Leads to the same handler as the profile's entry, so a change there affects both buttons.
    m_reportCard->OnProfileReportCardPressed();
}

void BannerManager::LoadDataFailed()
{
    m_reportCard->LoadDataFailed();
}

void BannerManager::ReportCardLoadedSeccess_0()
{
    // The numbered results are passed on one to one; the hub neither counts them nor waits for the
    // others, so any joining of them is up to the flow.
    m_reportCard->ReportCardLoadedSeccess_0();
}

void BannerManager::ReportCardLoadedSeccess_1()
{
    m_reportCard->ReportCardLoadedSeccess_1();
}

void BannerManager::ReportCardLoadedSeccess_2()
{
    m_reportCard->ReportCardLoadedSeccess_2();
}

void BannerManager::ReportCardLoadedSeccess()
{
    m_reportCard->ReportCardLoadedSeccess();
}

void BannerManager::ReportCardLoadedFailed_0()
{
    m_reportCard->ReportCardLoadedFailed_0();
}

void BannerManager::ReportCardLoadedFailed_1()
{
    m_reportCard->ReportCardLoadedFailed_1();
}

void BannerManager::ReportCardLoadedFailed_2()
{
    m_reportCard->ReportCardLoadedFailed_2();
}

void BannerManager::ReportCardLoadedFailed()
{
    m_reportCard->ReportCardLoadedFailed();
}

Task BannerManager::ShowNewReportCardCoroutine()
{
    // Hands the flow's `Task` to the caller without awaiting it, so returning from here does not
    // mean that the card is shown.
    return m_reportCard->ShowNewReportCardCoroutine();
}

void BannerManager::OnReportCardSubjectPressed(SubjectPtr subject)
{
    // The pointer is taken by value and moved on, which spares a change of the reference count and
    // leaves the hub without a share in the subject.
    m_reportCard->OnReportCardSubjectPressed(std::move(subject));
}

Task BannerManager::OnReportCardSubjectPressedCoroutine(SubjectPtr subject)
{
    // By value matters more for a coroutine: a reference could end before the task resumes, while
    // a moved pointer can be kept for as long as the task needs it.
    return m_reportCard->OnReportCardSubjectPressedCoroutine(std::move(subject));
}

int BannerManager::GetCurrentSelectedSubjectId() const
{
    return m_reportCard->GetCurrentSelectedSubjectId();
}

BannerManager::SubjectPtr BannerManager::GetCurrentSelectedSubject() const
{
    // Asks the flow each time, so the answer follows `SetCurrentSelectedSubject()` and
    // `ResetCurrentSelectedSubject()` without a copy here to keep in step.
    return m_reportCard->SelectedSubject();
}

void BannerManager::SetCurrentSelectedSubject(SubjectPtr subject)
{
    m_reportCard->SetCurrentSelectedSubject(std::move(subject));
}

void BannerManager::ResetCurrentSelectedSubject()
{
    m_reportCard->ResetSelectedSubject();
}

void BannerManager::ShowContentWithReportCard()
{
    m_reportCard->ShowContentWithReportCard();
}

void BannerManager::ShowContentWithReportCardByContentTypeID(int contentTypeId)
{
    // Takes the type as a plain number and passes it on unchecked, whereas
    // `ShowGamesViewWithReportCard()` takes a `ContentType`.
    m_reportCard->ShowContentWithReportCardByContentTypeID(contentTypeId);
}

void BannerManager::ShowGamesViewWithReportCard(ContentType type)
{
    m_reportCard->ShowGamesViewWithReportCard(type);
}

void BannerManager::UpdateGamesViewWithReportCard(ContentType type)
{
    m_reportCard->UpdateGamesViewWithReportCard(type);
}

void BannerManager::ShowTasksViewWithReportCard()
{
    m_reportCard->ShowTasksViewWithReportCard();
}

void BannerManager::ShowLessonsWithReportCard()
{
    m_reportCard->ShowLessonsWithReportCard();
}

void BannerManager::ShowTemplatesWithReportCard()
{
    m_reportCard->ShowTemplatesWithReportCard();
}

void BannerManager::ShowZentorTicketsWithReportCard()
{
    m_reportCard->ShowZentorTicketsWithReportCard();
}

void BannerManager::ShowItemsWithReportCard()
{
    m_reportCard->ShowItemsWithReportCard();
}

void BannerManager::HideAllPanelsWithReportCard()
{
    m_reportCard->HideAllPanelsWithReportCard();
}

void BannerManager::HideAllPanelsWithReportCardWithoutSelectPanel(const PanelSlot& panel)
{
    // A slot cannot be copied, so the reference names the very slot meant, and the flow can
    // recognise it by its address.
    m_reportCard->HideAllPanelsWithReportCardWithoutSelectPanel(panel);
}

void BannerManager::ShowTicketsWithReportCard()
{
    m_reportCard->ShowTicketsWithReportCard();
}

void BannerManager::SetContentTypeForReportCard(int contentTypeId)
{
    m_reportCard->SetContentTypeForReportCard(contentTypeId);
}

void BannerManager::ChangeContentType()
{
    m_reportCard->ChangeContentType();
}

void BannerManager::ReChangeSameContentType()
{
    m_reportCard->ReChangeSameContentType();
}

void BannerManager::ChangePeriodType()
{
    m_reportCard->ChangePeriodType();
}

void BannerManager::ResetAllContentFilters()
{
    m_reportCard->ResetAllContentFilters();
}

bool BannerManager::GetIsOnlyCurrentPeriodFilter() const
{
    // Reads the filter from the flow, so it reflects a `ResetAllContentFilters()` passed on before
    // it.
    return m_reportCard->GetIsOnlyCurrentPeriodFilter();
}

BannerManager::SubjectPtr BannerManager::GetCurrentSubjectGameFilter() const
{
    return m_reportCard->GetCurrentSubjectGameFilter();
}

bool BannerManager::IsActualSubject(const qel3::StudySubjectPayload& subject) const
{
    return m_reportCard->IsActualSubject(subject);
}

BannerManager::QueryPairs& BannerManager::ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                                                  const std::string& key) const
{
    // `parameters` is the caller's own list, which the flow can change although this method is
    // `const`. The result is a reference too, so it must not be kept beyond the list's life.
    return m_reportCard->ChangeParametrBySubject(subject, parameters, key);
}

} // namespace orbisk
