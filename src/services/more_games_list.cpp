#include "services/more_games_list.h"

#include <pugixml.hpp>

namespace Zenthar {
namespace {

/// An `app` without one of its children ends the reading there.
MoreGamesList Broken(MoreGamesList list) {
    list.outcome = MoreGamesList::Outcome::Broken;
    return list;
}

}  // namespace

MoreGamesList ParseMoreGamesList(const std::string& body, const std::string& ownIdentifier) {
    MoreGamesList list;
    if (body.empty() || body == "Page not found") return list;
    pugi::xml_document document;
    // No DTD and no entity beyond XML's own is expanded: outside text cannot grow in memory.
    if (!document.load_buffer(body.data(), body.size())) {
        list.outcome = MoreGamesList::Outcome::Unreadable;
        return list;
    }
    for (const pugi::xml_node app : document.child("moregames").children("app")) {
        const pugi::xml_node link = app.child("link");
        if (!link) return Broken(std::move(list));
        const std::string linkText = link.text().get();
        // The game does not promote itself.
        if (!ownIdentifier.empty() && linkText.find(ownIdentifier) != std::string::npos) continue;
        const pugi::xml_node icon = app.child("icon");
        const pugi::xml_node name = app.child("name");
        if (!icon || !name) return Broken(std::move(list));
        list.games.push_back({linkText, icon.text().get(), name.text().get()});
    }
    list.outcome = MoreGamesList::Outcome::Complete;
    return list;
}

}  // namespace Zenthar
