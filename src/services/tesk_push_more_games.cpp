#include "services/tesk_push_more_games.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/base/log_excerpt.h"
#include "platform/base/random.h"
#include "platform/core/instance.h"
#include "platform/net/http_client.h"
#include "platform/os/application.h"
#include "platform/os/device.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "progress/custom_player_prefs.h"
#include "services/more_games_list.h"
#include "telemetry/net_manager.h"
#include "telemetry/remote_config_data.h"
#include "telemetry/service_settings.h"

namespace Zenthar {
namespace {

constexpr const char* kListPath = "/more_game/files/android.xml";
constexpr double kIconSeconds = 5;
// A stalled host must not pile up requests while the icons keep rotating.
constexpr double kRequestTimeoutSeconds = 20;
// Far above any real list (a few kilobytes of XML) or icon (tens of kilobytes of PNG): a larger
// answer is stopped as it arrives instead of filling memory.
constexpr size_t kListLimitBytes = 1024 * 1024;
constexpr size_t kIconLimitBytes = 4 * 1024 * 1024;

/// `text` with every `part` removed, in one pass from the left.
std::string RemoveAll(const std::string& text, const std::string& part) {
    std::string kept;
    size_t from = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, from)) {
        kept.append(text, from, at - from);
        from = at + part.size();
    }
    kept.append(text, from);
    return kept;
}

/// Opens a store link that came from outside (the list, the remote configuration). Only web
/// and store addresses go to the system's opener, never a file or an argument for the opener.
void OpenStoreLink(const std::string& address) {
    if (address.empty()) return;
    for (const char* scheme : {"https://", "http://", "market://"}) {
        if (address.starts_with(scheme)) {
            platform::Application::OpenURL(address);
            return;
        }
    }
    platform::Log::Warning("not a store link, not opened: {}", platform::Log::Excerpt(address));
}

std::shared_ptr<const platform::HttpRequest> Get(const std::string& address, size_t limitBytes) {
    platform::HttpRequestSpec spec;
    spec.url = address;
    spec.timeoutSeconds = kRequestTimeoutSeconds;
    spec.maxBodyBytes = limitBytes;
    return platform::HttpClient::Current().Send(std::move(spec));
}

}  // namespace

platform::Ref<Tesk_PushMoreGames> Tesk_PushMoreGames::current;
platform::OwnedEvent<> Tesk_PushMoreGames::CbLoadMoregame;

void Tesk_PushMoreGames::Awake() {
    if (!platform::KeepFirstInstance(current, this)) return;
    // Held by this component: once it is gone the handler is dropped, never called.
    VeloNetWork::NetManager::OnCallback.Add(*this, [this] { HandleRemoteUpdate(); });
}

void Tesk_PushMoreGames::Start() {
    // A newcomer waits for its removal at the end of the frame and loads nothing.
    if (current.get() != this) return;
    LoadDataMoreGames();
}

void Tesk_PushMoreGames::LoadDataMoreGames() {
    StopCoroutine(loader_);
    loader_ = StartCoroutine(LoadMoreGames());
}

platform::Coroutine Tesk_PushMoreGames::LoadMoreGames() {
    co_await platform::WaitForSeconds(1);
    IdGame = platform::Device::ApplicationIdentifier();
    const std::string& host = VeloNetWork::ServiceSettings::Current().moreGamesHost;
    // Without a host the request fails at once, as an unconfigured game's requests do.
    auto request = Get(host.empty() ? std::string() : host + kListPath, kListLimitBytes);
    platform::WaitUntil answered = platform::Finished(request);
    co_await answered;
    TakeList(*request);
}

void Tesk_PushMoreGames::TakeList(const platform::HttpRequest& request) {
    // A failed request says nothing about the list, whatever body an error page has.
    const std::string& body =
        request.result() == platform::HttpResult::Success ? request.text() : std::string();
    const MoreGamesList list = ParseMoreGamesList(body, IdGame);
    switch (list.outcome) {
        case MoreGamesList::Outcome::NotLoaded:
            platform::Log::Info("don't load!");
            return;
        case MoreGamesList::Outcome::Unreadable:
            platform::Log::Info(" something else!");
            return;
        case MoreGamesList::Outcome::Broken:
            KeepGames(list);
            return;
        case MoreGamesList::Outcome::Complete:
            KeepGames(list);
            if (!linkApp.empty() && CbLoadMoregame.HasListeners()) CbLoadMoregame.Invoke();
            return;
    }
}

void Tesk_PushMoreGames::KeepGames(const MoreGamesList& list) {
    // Loaded anew each time: a second load replaces the list rather than doubling it.
    linkApp.clear();
    linkIcon.clear();
    lstNamegames.clear();
    for (const MoreGame& game : list.games) {
        linkApp.push_back(game.link);
        linkIcon.push_back(game.icon);
        lstNamegames.push_back(game.name);
    }
}

void Tesk_PushMoreGames::RandomIconMoregame(platform::Image* img) {
    StopCoroutine(rotation_);
    rotation_ = StartCoroutine(IconRotation(img));
}

platform::Coroutine Tesk_PushMoreGames::IconRotation(platform::Ref<platform::Image> img) {
    count = 0;
    while (count >= 0 && img) {
        ChooseGame(*img);
        ++count;
        co_await platform::WaitForSeconds(kIconSeconds);
    }
}

void Tesk_PushMoreGames::ChooseGame(platform::Image& img) {
    _numb = 0;
    if (!linkApp.empty()) {
        _numb = platform::Random::Range(0, static_cast<int>(linkApp.size()));
        if (!linkApp[_numb].empty()) urlMoregames = linkApp[_numb];
    }
    if (static_cast<size_t>(_numb) < linkIcon.size() && !linkIcon[_numb].empty()) {
        urlIconMoreGames = linkIcon[_numb];
        StartIconDownload(urlIconMoreGames, &img);
    }
}

void Tesk_PushMoreGames::OnClickMoreGame() {
    OpenStoreLink(urlMoregames);
}

void Tesk_PushMoreGames::HandleRemoteUpdate() {
    const DataRemote& data = RemoteConfigManager::Config().data;
    isPush = data.Push_Adr_isOpenShow;
    linkPush = data.Push_Adr_linkGame;
    linkIconPush = data.Push_Adr_linkIcon;
    nameGame = data.Push_Adr_nameGame;
    // A store link "…/details?id=com.maker.game" names the package after its "?id=".
    if (const size_t query = linkPush.find("?id="); query != std::string::npos)
        packagePush = linkPush.substr(query);
    packagePush = RemoveAll(RemoveAll(packagePush, "?id="), "/id");
}

bool Tesk_PushMoreGames::CheckDownloadedGame() const {
    return packagePush.empty() || CustomPlayerPrefs::GetInt(keySaveGame + packagePush) == 1;
}

void Tesk_PushMoreGames::OnDownloadedGame() {
    CustomPlayerPrefs::SetInt(keySaveGame + packagePush, 1);
    OpenStoreLink(linkPush);
}

void Tesk_PushMoreGames::CreateIconPush(platform::Image* img) {
    StartIconDownload(linkIconPush, img);
}

void Tesk_PushMoreGames::StartIconDownload(const std::string& address, platform::Image* img) {
    if (address.empty() || !img) return;
    StartCoroutine(DownloadIcon(address, img));
}

platform::Coroutine Tesk_PushMoreGames::DownloadIcon(std::string address,
                                                     platform::Ref<platform::Image> img) {
    auto request = Get(address, kIconLimitBytes);
    platform::WaitUntil answered = platform::Finished(request);
    co_await answered;
    // Any failure leaves the image its previous picture; nothing is cached.
    if (request->result() != platform::HttpResult::Success) co_return;
    auto sprite = platform::Sprite::FromBytes(request->text(), address);
    if (platform::Image* image = img.get(); image && sprite) image->sprite = std::move(sprite);
}

}  // namespace Zenthar
