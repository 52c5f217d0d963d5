// Reading figure files (docs/figures.md) into SkeletonData.

#include <algorithm>
#include <cctype>

#include "platform/anim/skeleton_data.h"
#include "platform/io/json_fields.h"

namespace platform {
namespace {

/// An object's members by name, each at its place in the file, in the file's order.
std::vector<std::pair<std::string, JsonValue>> Members(const JsonValue& value) {
    auto fields = value.Object();
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& item : value.Json().items())
        members.emplace_back(item.key(), fields.Get(item.key()));
    return members;
}

/// "RRGGBBAA".
Color ReadColor(const JsonValue& value) {
    const std::string hex = value.String();
    // Both checks come before the conversion, so stoi only ever sees pairs of hex digits and
    // cannot throw or stop early. The lambda takes unsigned char because isxdigit is undefined for
    // negative char values.
    if (hex.size() != 8 ||
        !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
        value.Fail("expected a colour RRGGBBAA, such as \"FFFFFFFF\"");
    // Reads two digits from the given offset: in "FF8000FF", channel(2) takes "80", which is 128.
    auto channel = [&hex](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    return Color::FromBytes(channel(0), channel(2), channel(4), channel(6));
}

float Positive(JsonFields& fields, const std::string& key) {
    const float value = fields.Float(key);
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false.
    if (!(value > 0)) fields.Fail(key, "must be greater than 0");
    return value;
}

// Resolves names against the bones already in data, which are the ones listed before this one. A
// parent therefore has a lower index than its child, and a single forward pass over the bones
// meets parents first.
BoneData ReadBone(const JsonValue& value, const SkeletonData& data) {
    auto fields = value.Object();
    BoneData bone;
    bone.name = fields.String("name");
    if (data.FindBone(bone.name) >= 0)
        fields.Fail("name", "a second bone named \"" + bone.name + "\"");
    const auto parent = fields.Find("parent");
    // An empty list marks the first bone. It must have no parent and each later bone must have
    // one, so a figure has exactly one root.
    if (parent && data.bones.empty()) parent->Fail("the first bone is the root: it has no parent");
    if (!parent && !data.bones.empty())
        fields.Fail("parent", "missing (only the first bone is the root)");
    if (parent) {
        // With "root" and "arm" already read, the parent "arm" gives index 1. The bone being read
        // is not in the list yet, so it cannot be its own parent.
        bone.parent = data.FindBone(parent->String());
        if (bone.parent < 0) parent->Fail("no earlier bone is named \"" + parent->String() + "\"");
    }
    bone.x = fields.OptionalFloat("x").value_or(0);
    bone.y = fields.OptionalFloat("y").value_or(0);
    bone.rotation = fields.OptionalFloat("rotation").value_or(0);
    // Scale falls back to 1 rather than 0, which would collapse the bone to a point.
    bone.scaleX = fields.OptionalFloat("scaleX").value_or(1);
    bone.scaleY = fields.OptionalFloat("scaleY").value_or(1);
    // Runs after every known field has been asked for, so what is left over is a misspelt or
    // unsupported key. Without it, a misspelt optional field would quietly become its default.
    fields.RejectUnknown();
    return bone;
}

SlotData ReadSlot(const JsonValue& value, const SkeletonData& data) {
    auto fields = value.Object();
    SlotData slot;
    slot.name = fields.String("name");
    if (data.FindSlot(slot.name) >= 0)
        fields.Fail("name", "a second slot named \"" + slot.name + "\"");
    const auto bone = fields.Get("bone");
    // All bones are read before the slots, so a slot may name any of them; several slots may share
    // one bone.
    slot.bone = data.FindBone(bone.String());
    if (slot.bone < 0) bone.Fail("no bone is named \"" + bone.String() + "\"");
    // Only stored here. The skins that must contain it are read after the slots, so Parse checks
    // it later.
    slot.attachment = fields.OptionalString("attachment").value_or("");
    if (const auto color = fields.Find("color")) slot.color = ReadColor(*color);
    fields.RejectUnknown();
    return slot;
}

// Records where the picture is without loading it; LoadPictures fills in the picture after
// parsing.
AttachmentData ReadAttachment(const JsonValue& value, const std::string& figurePath) {
    auto fields = value.Object();
    AttachmentData attachment;
    const std::string picture = fields.String("picture");
    if (picture.empty()) fields.Fail("picture", "must name a picture");
    // Pictures are named relative to the figure: "arm" in "figures/hero" becomes
    // "figures/hero/arm".
    attachment.picturePath = figurePath + "/" + picture;
    attachment.x = fields.OptionalFloat("x").value_or(0);
    attachment.y = fields.OptionalFloat("y").value_or(0);
    attachment.rotation = fields.OptionalFloat("rotation").value_or(0);
    attachment.width = Positive(fields, "width");
    attachment.height = Positive(fields, "height");
    fields.RejectUnknown();
    return attachment;
}

// Flattens the nested slot and attachment objects into one map keyed by slot index and attachment
// name. The indexes refer to data.slots, so the slots must be read first and keep their order
// afterwards.
SkinData ReadSkin(const std::string& name, const JsonValue& value, const SkeletonData& data) {
    SkinData skin{name, {}};
    for (const auto& [slotName, attachments] : Members(value)) {
        const int slot = data.FindSlot(slotName);
        if (slot < 0) attachments.Fail("no slot is named \"" + slotName + "\"");
        for (const auto& [attachmentName, attachment] : Members(attachments))
            skin.attachments[{slot, attachmentName}] = ReadAttachment(attachment, data.path);
    }
    return skin;
}

std::vector<SkinData> ReadSkins(const JsonValue& value, const SkeletonData& data) {
    std::vector<SkinData> skins;
    for (const auto& [name, skin] : Members(value)) skins.push_back(ReadSkin(name, skin, data));
    const auto standard = std::find_if(skins.begin(), skins.end(),
                                       [](const SkinData& skin) { return skin.name == "default"; });
    // Must be refused before the rotate, which would otherwise step past the end of the list.
    if (standard == skins.end()) value.Fail("needs a \"default\" skin");
    // Moves "default" to the front and keeps the others in order: red, blue, default, green
    // becomes default, red, blue, green. defaultSkin relies on this by returning the first skin.
    std::rotate(skins.begin(), standard, standard + 1);
    return skins;
}

/// An attachment a slot shows must be in one of the skins, for that slot.
void CheckAttachment(const JsonValue& where, const SkeletonData& data, int slot,
                     const std::string& name) {
    // An empty name means the slot shows nothing, so no skin has to provide it.
    if (name.empty()) return;
    // Any skin will do, not just the default, so a slot may name an attachment that a single
    // alternative skin provides.
    if (std::any_of(data.skins.begin(), data.skins.end(),
                    [&](const SkinData& skin) { return skin.Find(slot, name) != nullptr; }))
        return;
    where.Fail("no skin has an attachment \"" + name + "\" for slot \"" + data.slots[slot].name +
               "\"");
}

/// Keys in time order. `read` takes each key's own fields; `time` (default 0) is read here.
template <class Key, class Read>
std::vector<Key> ReadKeys(const JsonValue& value, Read&& read) {
    const auto elements = value.Array();
    // LastKeyTime calls back() on each timeline's keys without a check, so no timeline may be
    // empty.
    if (elements.empty()) value.Fail("needs at least one key");
    std::vector<Key> keys;
    for (const auto& element : elements) {
        auto fields = element.Object();
        Key key;
        key.time = fields.OptionalFloat("time").value_or(0);
        if (key.time < 0) fields.Fail("time", "must be at least 0");
        // Equal times pass: 0, 0.5, 0.5 is accepted and 0, 0.5, 0.2 is not. A key that leaves out
        // its time counts as 0, so after a key at a later time it is refused.
        if (!keys.empty() && key.time < keys.back().time)
            fields.Fail("time", "must not be earlier than the key before");
        // The callback has to ask for every field its kind of key allows, because leftovers are
        // rejected right after it.
        read(fields, key);
        fields.RejectUnknown();
        keys.push_back(std::move(key));
    }
    return keys;
}

Curve ReadCurve(JsonFields& fields) {
    return fields.OptionalEnum<Curve>("curve").value_or(Curve::Linear);
}

/// The bone timelines a figure file may give, and the values of their keys.
struct BoneTimelineField {
    const char* name;
    TimelineKind kind;
    std::vector<const char*> values;
    float missing;  ///< a value a key leaves out
};

// A value left out gets the neutral one for its kind: a scale key with only x 2 reads as 2 and 1,
// a translate key with only x 2 as 2 and 0.
const BoneTimelineField kBoneTimelines[] = {
    {"rotate", TimelineKind::Rotate, {"angle"}, 0},
    {"translate", TimelineKind::Translate, {"x", "y"}, 0},
    {"scale", TimelineKind::Scale, {"x", "y"}, 1},
};

// Walks the table rather than the file, so a bone's timelines are appended as rotate, translate,
// scale whatever order the file has.
void ReadBoneTimelines(const JsonValue& value, int bone, Animation& animation) {
    auto fields = value.Object();
    for (const BoneTimelineField& field : kBoneTimelines) {
        const auto keys = fields.Find(field.name);
        if (!keys) continue;
        Timeline timeline{field.kind, bone, {}};
        timeline.keys =
            ReadKeys<Timeline::Key>(*keys, [&field](JsonFields& key, Timeline::Key& read) {
                // Names and values pair up by position: translate puts x in values[0] and y in
                // values[1], while rotate sets only values[0].
                for (size_t i = 0; i < field.values.size(); ++i)
                    read.values[i] = key.OptionalFloat(field.values[i]).value_or(field.missing);
                read.curve = ReadCurve(key);
            });
        animation.timelines.push_back(std::move(timeline));
    }
    fields.RejectUnknown();
}

// Attachment keys carry a name and no curve, so they go to a list of their own. Colour keys share
// the Timeline type with bones, but there the index is a slot's, so readers must look at the kind
// before using it.
void ReadSlotTimelines(const JsonValue& value, int slot, const SkeletonData& data,
                       Animation& animation) {
    auto fields = value.Object();
    if (const auto keys = fields.Find("attachment")) {
        AttachmentTimeline timeline{slot, {}};
        timeline.keys = ReadKeys<AttachmentTimeline::Key>(
            *keys, [&](JsonFields& key, AttachmentTimeline::Key& read) {
                const auto name = key.Get("name");
                // Null and "" both mean that the slot shows nothing from this key on.
                read.name = name.Json().is_null() ? "" : name.String();
                CheckAttachment(name, data, slot, read.name);
            });
        animation.attachments.push_back(std::move(timeline));
    }
    if (const auto keys = fields.Find("color")) {
        Timeline timeline{TimelineKind::Color, slot, {}};
        timeline.keys = ReadKeys<Timeline::Key>(*keys, [](JsonFields& key, Timeline::Key& read) {
            const Color color = ReadColor(key.Get("color"));
            read.values = {color.r, color.g, color.b, color.a};
            read.curve = ReadCurve(key);
        });
        animation.timelines.push_back(std::move(timeline));
    }
    fields.RejectUnknown();
}

/// The time of the last key of any timeline or event.
float LastKeyTime(const Animation& animation) {
    // Starting at 0 gives an animation without keys a length of 0. Looking at the last key of each
    // list is enough because ReadKeys enforces time order: lists ending at 0.4 and 1.2 with a last
    // event at 1.5 give 1.5.
    float last = 0;
    for (const auto& timeline : animation.timelines)
        last = std::max(last, timeline.keys.back().time);
    for (const auto& timeline : animation.attachments)
        last = std::max(last, timeline.keys.back().time);
    if (!animation.events.empty()) last = std::max(last, animation.events.back().time);
    return last;
}

// Turns bone and slot names into indexes and checks attachments and events by name, so data must
// already hold the bones, slots, skins and event names.
Animation ReadAnimation(const std::string& name, const JsonValue& value, const SkeletonData& data) {
    auto fields = value.Object();
    Animation animation{name, 0, {}, {}, {}};
    if (const auto bones = fields.Find("bones")) {
        for (const auto& [boneName, timelines] : Members(*bones)) {
            const int bone = data.FindBone(boneName);
            if (bone < 0) timelines.Fail("no bone is named \"" + boneName + "\"");
            ReadBoneTimelines(timelines, bone, animation);
        }
    }
    if (const auto slots = fields.Find("slots")) {
        for (const auto& [slotName, timelines] : Members(*slots)) {
            const int slot = data.FindSlot(slotName);
            if (slot < 0) timelines.Fail("no slot is named \"" + slotName + "\"");
            ReadSlotTimelines(timelines, slot, data, animation);
        }
    }
    if (const auto events = fields.Find("events")) {
        animation.events = ReadKeys<EventKey>(*events, [&data](JsonFields& key, EventKey& read) {
            const auto eventName = key.Get("name");
            read.name = eventName.String();
            if (std::find(data.events.begin(), data.events.end(), read.name) == data.events.end())
                eventName.Fail("not one of the figure's events");
        });
    }
    // Worked out after all keys are in, since the fallback is the latest of them. A given duration
    // wins, whether longer or shorter than the last key.
    animation.duration = fields.OptionalFloat("duration").value_or(LastKeyTime(animation));
    if (animation.duration < 0) fields.Fail("duration", "must be at least 0");
    fields.RejectUnknown();
    return animation;
}

std::vector<std::string> ReadEventNames(const std::vector<JsonValue>& values) {
    std::vector<std::string> names;
    for (const auto& value : values) {
        std::string name = value.String();
        // Compares with the names before it, so the message points at the repeat and not at the
        // first use.
        if (std::find(names.begin(), names.end(), name) != names.end())
            value.Fail("a second event named \"" + name + "\"");
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

// The order of the stages matters, as each looks up names that earlier ones stored: slots need
// bones, skins need slots and the figure's path, and animations need all of these and the events.
SkeletonData SkeletonData::Parse(const std::string& text, const std::string& fileName,
                                 const std::string& path) {
    const auto document = ParseJson(text, fileName);
    JsonFields fields(document, fileName, "");
    SkeletonData data;
    data.path = path;
    const auto bones = fields.Array("bones");
    if (bones.empty()) fields.Fail("bones", "needs at least one bone, the root");
    // ReadBone finishes before push_back changes the list, so it sees exactly the bones listed
    // earlier.
    for (const auto& bone : bones) data.bones.push_back(ReadBone(bone, data));
    const auto slots = fields.Array("slots");
    for (const auto& slot : slots) data.slots.push_back(ReadSlot(slot, data));
    data.skins = ReadSkins(fields.Get("skins"), data);
    // Waits until the skins are in. The file's slot and data.slots[i] match because slots were
    // added in file order; going back to the JSON lets a failure name the attachment field.
    for (size_t i = 0; i < slots.size(); ++i)
        if (const auto attachment = slots[i].Object().Find("attachment"))
            CheckAttachment(*attachment, data, static_cast<int>(i), data.slots[i].attachment);
    // Read before the animations, whose event keys may use only these names.
    data.events = ReadEventNames(fields.OptionalArray("events"));
    for (const auto& [name, animation] : Members(fields.Get("animations")))
        data.animations.push_back(ReadAnimation(name, animation, data));
    fields.RejectUnknown();
    return data;
}

}  // namespace platform
