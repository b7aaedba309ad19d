/*
 * Registers pictures by path alone and later turns a file into bytes: a non-empty picture path
 * means the content comes from SCHOOL_PICTURES_FOLDER, otherwise the bytes kept in the file itself
 * are returned.
 */
#include "school_server/demo/pictures.h"

#include "platform/storage/files.h"

namespace orbisk::school {

std::string AddPicture(School& school, const std::string& picture, const std::string& uuid)
{
    const std::filesystem::path path = picture;
    return school
        .PutFile({.uuid = uuid.empty() ? UuidOf(picture) : uuid,
                  .name = path.filename(),
                  .contentType = path.extension() == ".webp" ? "image/webp" : "image/png",
                  .picture = picture})
        .uuid;
}

std::string BytesOf(const File& file)
{
    return file.picture.empty() ? file.bytes : ReadFile(std::filesystem::path(SCHOOL_PICTURES_FOLDER) / file.picture);
}

} // namespace orbisk::school
