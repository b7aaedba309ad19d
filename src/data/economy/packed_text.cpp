#include "data/economy/packed_text.h"

#include "platform/errors.h"

#include <lz4.h>

namespace orbisk::qel3 {
namespace {

/// What the texts kept packed share: the members of a container's envelope and of the payloads kept one by one, and
/// the escapes that the JSON writer gives Cyrillic letters. A text of a few hundred bytes is mostly these, which LZ4
/// alone finds only once a text has repeated them, so that such a text packs to half of what it would alone. Part of
/// the packed form, which is never written out: changing it changes nothing but what a text takes.
constexpr std::string_view SHAPES =
    R"(\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E\u041F)"
    R"(\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B\u042C\u042D\u042E\u042F)"
    R"(\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043A\u043B\u043C\u043D\u043E\u043F)"
    R"(\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E\u044F)"
    R"(\u0456\u0457\u0454\u0491\u0406\u0407\u0404\u0490\u2019\u00AB\u00BB\u2014)"
    R"({"url":"https://","/containers/","uuid":"","name":"","perm":"PUBLIC_SERVER_SIDE_ONLY","owner":"https://)"
    R"(/users/","created":"2026-01-01T00:00:00.000000Z","last_modified":"2026-01-01T00:00:00.000000Z",)"
    R"("payload":{"type":4,"value":{"sv":1,"id":,"object_name":"","price":,"unlock_level":0,"category":"",)"
    R"("set":"default","type":"","visible":true,"conditions":[],"is_discount":false,"countable":false,)"
    R"("descr":{"sv":2,"name":{"sv":0,"default":"","dict":{"uk":"","en":"","ru":""}},)"
    R"("description":{"sv":0,"default":"","dict":{"uk":"","en":"","ru":""}},)"
    R"("detailed_description":{"sv":0,"default":"","dict":{"uk":"","en":"","ru":""}},"number":0,)"
    R"("icon_name":"000_default","texture":{"sv":0,"type":1,"uuid":"","associated_ids":[],"userdata":{}}},)"
    R"("notify_users":[],"etag":"","size":,"cache_max_age":86400,"watchdogs":null})";

} // namespace

PackedText::PackedText(std::string_view text) : m_length(text.size())
{
    if (text.size() <= static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        std::string block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(text.size()))), '\0');
        LZ4_stream_t stream;
        LZ4_initStream(&stream, sizeof(stream));
        LZ4_loadDict(&stream, SHAPES.data(), static_cast<int>(SHAPES.size()));
        const int packed = LZ4_compress_fast_continue(&stream, text.data(), block.data(), static_cast<int>(text.size()),
                                                      static_cast<int>(block.size()), 1);
        if (packed > 0 && static_cast<std::size_t>(packed) < text.size()) {
            block.resize(static_cast<std::size_t>(packed));
            block.shrink_to_fit();
            m_packed = std::move(block);
            m_isPlain = false;
            return;
        }
    }
    m_packed = text;
}

std::string PackedText::Text() const
{
    if (m_isPlain)
        return m_packed;
    std::string text(m_length, '\0');
    const int produced =
        LZ4_decompress_safe_usingDict(m_packed.data(), text.data(), static_cast<int>(m_packed.size()),
                                      static_cast<int>(text.size()), SHAPES.data(), static_cast<int>(SHAPES.size()));
    if (produced < 0 || static_cast<std::size_t>(produced) != m_length)
        throw InvalidOperationError("A packed text came out damaged");
    return text;
}

} // namespace orbisk::qel3
