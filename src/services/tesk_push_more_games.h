#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {
class HttpRequest;
class Image;
}  // namespace platform

namespace Zenthar {

struct MoreGamesList;

/// Cross-promotion of the maker's other games: downloads their list at start and rotates their
/// icons on the home screen, and keeps the one game the remote configuration promotes, with the
/// stored flags of promotion links the player has followed. Lives across scene changes; the first
/// one stays `current` and a later one removes its own object at once.
class Tesk_PushMoreGames : public platform::Component {
public:
    static platform::Ref<Tesk_PushMoreGames> current;
    /// Raised when the list has loaded with at least one game. Subscribers are objects.
    static platform::OwnedEvent<> CbLoadMoregame;

    /// This application's identifier, taken when the list is loaded.
    std::string IdGame;
    /// Store link, icon address and name of each listed game, in list order (parallel lists).
    std::vector<std::string> linkApp;
    std::vector<std::string> linkIcon;
    std::vector<std::string> lstNamegames;
    /// Store link and icon address of the game now shown on the home icon.
    std::string urlMoregames;
    std::string urlIconMoreGames;
    /// The promoted game of the remote configuration: store link, package identifier derived
    /// from it, icon address and name.
    std::string linkPush;
    std::string packagePush;
    std::string linkIconPush;
    std::string nameGame;
    /// The remote open-show flag; kept, not used.
    bool isPush = false;
    /// Prefix of the stored flags that mark a followed promotion link.
    std::string keySaveGame = "pushDownloaded_";
    /// Steps of the icon rotation so far.
    int32_t count = 0;
    /// Index of the game now shown.
    int32_t _numb = 0;

    /// Takes `current` or removes this newcomer; the one kept follows remote updates.
    void Awake() override;
    /// Loads the list.
    void Start() override;

    /// Loads the list again.
    void LoadDataMoreGames();
    /// Stops the icon rotation this component runs, if any, and rotates the icons on `img`.
    void RandomIconMoregame(platform::Image* img);
    /// Opens the store page of the game shown on the home icon.
    void OnClickMoreGame();
    /// Takes the promoted game from the remote configuration.
    void HandleRemoteUpdate();
    /// True when the promotion link was followed already, or when no game is promoted.
    bool CheckDownloadedGame() const;
    /// Marks the promotion link followed and opens it.
    void OnDownloadedGame();
    /// Downloads the promoted game's icon onto `img`.
    void CreateIconPush(platform::Image* img);

private:
    platform::Coroutine LoadMoreGames();
    void TakeList(const platform::HttpRequest& request);
    void KeepGames(const MoreGamesList& list);
    platform::Coroutine IconRotation(platform::Ref<platform::Image> img);
    void ChooseGame(platform::Image& img);
    void StartIconDownload(const std::string& address, platform::Image* img);
    platform::Coroutine DownloadIcon(std::string address, platform::Ref<platform::Image> img);

    platform::RoutineHandle loader_;
    platform::RoutineHandle rotation_;
};

}  // namespace Zenthar
