/*
 * Reads conversations from JSON through nested readers, one per level, and finds items by title.
 * Load keeps each database by name in a map held by the runtime, so later calls share the same
 * object. Errors thrown while reading are not caught here and reach the caller of Load or
 * FromJson.
 */
#include "app_services/dialogue/data/dialogue_database.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/files.h"

namespace orbisk {
namespace {

struct LoadedDatabases {
    std::map<std::string, std::shared_ptr<const DialogueDatabase>> byName;
};

template <class T>
const T* FindTitled(const std::vector<T>& items, std::string_view title)
{
    // The first of several equal titles wins. The pointer leads into the vector and is valid only
    // until that changes.
    const auto found = std::ranges::find(items, title, &T::Title);
    return found != items.end() ? &*found : nullptr;
}

template <class T>
std::vector<T> ReadEach(const Json& array, T (*read)(const Json&))
{
    std::vector<T> items;
    for (const Json& item : AsArray(array))
        items.push_back(read(item));
    return items;
}

FieldType ReadType(const Json& field)
{
    // A missing type counts as text. The comparison is exact, so "Text" throws.
    const auto type = ReadOr<std::string>(field, "type", "text");
    if (type == "text")
        return FieldType::Text;
    if (type == "number")
        return FieldType::Number;
    if (type == "boolean")
        return FieldType::Boolean;
    throw FormatError(fmt::format("Unknown field type \"{}\"", type));
}

DialogueField ReadField(const Json& json)
{
    return {Read<std::string>(json, "title"), ReadOptional<std::string>(json, "value"), ReadType(json)};
}

DialogueEntry ReadEntry(const Json& json)
{
    return {Read<std::string>(json, "title"), ReadEach(Member(json, "fields"), ReadField)};
}

Conversation ReadConversation(const Json& json)
{
    return {Read<std::string>(json, "title"), ReadEach(Member(json, "entries"), ReadEntry)};
}

} // namespace

const DialogueField* DialogueEntry::FindField(std::string_view title) const
{
    return FindTitled(Fields, title);
}

const DialogueField* DialogueEntry::FindSingleField(std::string_view title) const
{
    // Two fields "Actor" throw, one is returned, and none gives null through FindField.
    if (std::ranges::count(Fields, title, &DialogueField::Title) > 1)
        throw InvalidOperationError(fmt::format("The entry '{}' has more than one field '{}'", Title, title));
    return FindField(title);
}

const DialogueEntry* Conversation::FindEntry(std::string_view title) const
{
    return FindTitled(Entries, title);
}

const Conversation* DialogueDatabase::FindConversation(std::string_view title) const
{
    return FindTitled(Conversations, title);
}

std::shared_ptr<const DialogueDatabase> DialogueDatabase::Load(const std::string& name)
{
    // The index creates an empty slot for a new name. A failed load leaves it null, so the next
    // call looks for the file again.
    auto& database = Runtime::Get<LoadedDatabases>().byName[name];
    // A name that fails this check never becomes part of a path and gives null.
    if (!database && IsSafeFileName(name)) {
        if (const auto text = TryReadFile(AppPaths::Instance().Content() / "databases" / (name + ".json")))
            database = std::make_shared<DialogueDatabase>(FromJson(ParseJson(*text)));
    }
    return database;
}

DialogueDatabase DialogueDatabase::FromJson(const Json& json)
{
    return {ReadEach(json, ReadConversation)};
}

} // namespace orbisk
