#pragma once

#include <boost/json/value.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisk::school {

/// Names and values in order; a name may repeat.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Decodes "a=1&b=2".
Fields ParseFields(std::string_view encoded);

/// The first value under a name.
std::optional<std::string> FindField(const Fields& fields, std::string_view name);

struct Request {
    std::string method;
    std::string target; ///< Path and query, as sent.
    std::string path;   ///< Decoded, with its leading slash.
    Fields query;
    Fields form; ///< From a URL-encoded or a multipart body.
    Fields headers;
    std::string body;
    bool secure = true;

    /// The values of a header, whatever the case of its name.
    std::vector<std::string> Headers(std::string_view name) const;
    /// The first value of a header, or an empty text.
    std::string Header(std::string_view name) const;
    /// The first value in the form, else in the query, else an empty text.
    std::string Field(std::string_view name) const;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Fields headers;

    static Response Json(const boost::json::value& body, int status = 200);
    /// {"detail": text}
    static Response Detail(int status, std::string_view text);
};

/// Thrown to turn a request, an event or a control down.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& detail) : std::runtime_error(detail), status(status) {}

    int status;
};

} // namespace orbisk::school
