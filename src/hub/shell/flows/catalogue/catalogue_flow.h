#pragma once

#include "hub/shell/content_type.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <memory>
#include <string>

namespace orbisk {

namespace qel3 {
class IStudySubjects;
} // namespace qel3

class BannerManager;
class CatalogueListing;

/// The catalogue of games and books, the single entries of the island game and of tutoring, and the subjects that
/// the pages filter by. The hub owns one; pages reach it through `Current()`. Main thread only.
class CatalogueFlow : public Owner {
public:
    explicit CatalogueFlow(BannerManager& hub);
    ~CatalogueFlow() override;

    /// That of the running hub; null while there is none.
    static CatalogueFlow* Current();

    /// Subscribes to the sign-outs and to the menu's entries that open the catalogue; called once, when the hub starts.
    void Wire();

    /// What the catalogue page lists, and the previews by which the other pages show an entry.
    CatalogueListing& Listing() const { return *m_listing; }
    /// What the catalogue page lists: `Games` or `Books`.
    ContentType CurrentGameType() const { return m_currentGameType; }
    bool IsIslandPanelNeed() const { return m_isIslandPanelNeed; }
    /// At start the island entry shows the island game's detail again.
    void ResetIslandEntry() { m_isIslandPanelNeed = true; }

    /// Opens the list of games or books. With `controlProcessingPanel`, the busy panel covers its refresh.
    void ShowMoreGames(bool controlProcessingPanel);
    void MoreGameUpdate(bool controlProcessingPanel);
    void OnProfileGamesPressed();
    void OnProfileSchoolBooksPressed();
    void OnProfileIslandPressed();
    void OnZentorPressed();
    void SetIsIslandPanelNeed(bool isNeeded);
    /// Null until `SetAllSubjects` has found the subjects ready.
    std::shared_ptr<qel3::IStudySubjects> GetAllSubjects() const;
    void SetAllSubjects();
    /// After any sign-out: a page that is still open gives way to the catalogue, as a guest sees it.
    void OnSignedOut();
    /// Once a sign-in's loads have ended: the catalogue and the game details that stood open show the new pupil's
    /// figures.
    void ShowThePupilOnOpenPages();
    void SetCatalogueTitle();
    void LoadGames(bool controlProcessingPanel);
    /// The subjects' load, then the games' load, of a refresh; with `controlProcessingPanel` the busy panel ends with
    /// the refresh.
    void SubjectsLoadedSeccess(bool controlProcessingPanel);
    /// The games are loaded all the same, with no subjects kept.
    void SubjectsLoadedFailed(bool controlProcessingPanel);
    void GamesLoadedSeccess(bool controlProcessingPanel);
    /// The table shows what the cache had.
    void GamesLoadedFailed(bool controlProcessingPanel);
    Task ShowMoreGameCoroutine();
    /// Ends a frame later; the table is filled after it.
    Task LoadGameDataPlayerProfileCoroutine();

private:
    void OpenCatalogue(ContentType type);
    void ShowSingleEntry(const std::string& techName);
    Task ReopenCatalogueForGuest();
    void FillTable(bool controlProcessingPanel);

    BannerManager& m_hub;

    ContentType m_currentGameType = ContentType::Games;
    /// The island entry shows the island game's detail, rather than leaving the hub for it.
    bool m_isIslandPanelNeed = true;
    std::shared_ptr<qel3::IStudySubjects> m_allSubjects;
    std::unique_ptr<CatalogueListing> m_listing;
};

} // namespace orbisk
