/*
 * Turns JSON text into a Json value. Both public functions go through Parse, which feeds the
 * library's parser; its events reach DocumentBuilder, whose stack folds finished elements into
 * their containers until one value is left. On failure ParseJson throws a FormatError, while
 * TryParseJson returns an empty optional.
 */
#include "platform/errors.h"
#include "platform/json/json.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <charconv>

namespace orbisk {
namespace {

using ErrorCode = boost::json::error_code;
using Text = boost::json::string_view;

/// Builds the document as the library's own handler does, but converts reals itself: the library can miss the nearest
/// double, so that a number would change each time it is saved and read again.
struct DocumentBuilder {
    static constexpr std::size_t max_object_size = JsonObject::max_size();
    static constexpr std::size_t max_array_size = JsonArray::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    // The stack must be reset before the first push. Handlers return true because false would stop
    // the parser.
    bool on_document_begin(ErrorCode&) { return stack.reset(), true; }
    bool on_document_end(ErrorCode&) { return true; }
    bool on_object_begin(ErrorCode&) { return true; }
    // The parts already lie on the stack: after {"a":1,"b":2} it holds two keys with their values,
    // and push_object(2) replaces them with one object.
    bool on_object_end(std::size_t size, ErrorCode&) { return stack.push_object(size), true; }
    bool on_array_begin(ErrorCode&) { return true; }
    bool on_array_end(std::size_t size, ErrorCode&) { return stack.push_array(size), true; }
    bool on_key_part(Text text, std::size_t, ErrorCode&) { return stack.push_chars(text), true; }
    bool on_key(Text text, std::size_t, ErrorCode&) { return stack.push_key(text), true; }
    bool on_string_part(Text text, std::size_t, ErrorCode&) { return stack.push_chars(text), true; }
    bool on_string(Text text, std::size_t, ErrorCode&) { return stack.push_string(text), true; }
    bool on_int64(std::int64_t value, Text, ErrorCode&) { return stack.push_int64(value), true; }
    bool on_uint64(std::uint64_t value, Text, ErrorCode&) { return stack.push_uint64(value), true; }
    bool on_bool(bool value, ErrorCode&) { return stack.push_bool(value), true; }
    bool on_null(ErrorCode&) { return stack.push_null(), true; }
    bool on_comment_part(Text, ErrorCode&) { return true; }
    bool on_comment(Text, ErrorCode&) { return true; }

    // The text arrives in one piece, so a number is never split.
    bool on_number_part(Text, ErrorCode&) { return true; }

    bool on_double(double value, Text text, ErrorCode&)
    {
        // For a number out of double's range from_chars leaves value as it is, so the library's
        // own result is pushed.
        std::from_chars(text.data(), text.data() + text.size(), value);
        stack.push_double(value);
        return true;
    }

    boost::json::value_stack stack;
};

Json Parse(std::string_view text, std::size_t maxDepth, ErrorCode& error)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());

    boost::json::parse_options options;
    options.max_depth = maxDepth;
    boost::json::basic_parser<DocumentBuilder> parser(options);
    // Passing false says that no more text follows, so a cut-off or empty document is an error. An
    // empty view may hold a null pointer, hence the literal.
    const std::size_t used = parser.write_some(false, text.empty() ? "" : text.data(), text.size(), error);
    // The parser stops after one complete value and the white space behind it: of "{} x" it uses 3
    // of 4 characters.
    if (!error && used < text.size())
        error = boost::json::error::extra_data;
    // The stack may be released only once it holds a finished document.
    return error ? Json() : parser.handler().stack.release();
}

} // namespace

Json ParseJson(std::string_view text, std::size_t maxDepth)
{
    ErrorCode error;
    Json json = Parse(text, maxDepth, error);
    if (error)
        throw FormatError("Invalid JSON: " + error.message());
    return json;
}

std::optional<Json> TryParseJson(std::string_view text, std::size_t maxDepth)
{
    ErrorCode error;
    Json json = Parse(text, maxDepth, error);
    if (error)
        return std::nullopt;
    // The text "null" gives an optional that holds a null value, which differs from the empty one
    // of a failure.
    return std::optional<Json>(std::in_place, std::move(json));
}

} // namespace orbisk
