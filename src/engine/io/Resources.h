#pragma once

#include "engine/core/Context.h"
#include "engine/core/StringMap.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace jade {

class FileSource;

/// The named sprites of one picture, in the order of its description.
using SheetPtr = std::shared_ptr<const std::vector<SpritePtr>>;

/// The client's read-only files, and the pictures among them. A `file` has its extension; a `path` has none.
/// Whatever is missing, or would lie outside the root, is null, without a log line.
///
/// The picture at path X is the file X.png. An optional X.sprite beside it says how to use it, in JSON whose
/// members are all optional:
///
///     {"density": 2,                         pixels per unit
///      "border": [left, top, right, bottom], in units: the edges that do not stretch
///      "pivot": [x, y],                      fractions from the bottom left
///      "sprites": {"name": {"rect": [x, y, w, h], "pivot": [x, y]}}}    pixels from the top left
///
/// With "sprites" the picture is a page of a sheet.
class Resources : public Singleton<Resources> {
public:
    /// Reads from the package.
    Resources();
    explicit Resources(std::shared_ptr<FileSource> source);

    const std::shared_ptr<FileSource>& source() const { return source_; }
    /// Pictures that were handed out stay valid, but are read anew when next asked for.
    void setSource(std::shared_ptr<FileSource> source);
    /// From now on a file below `folder` hides the source's file of the same name, whatever the source is.
    void overlay(const std::filesystem::path& folder);

    std::optional<std::string> read(std::string_view file);
    /// The sorted paths of the files at any depth below a folder that end in `extension` (".xml"). The
    /// extension is taken off.
    std::vector<std::string> list(std::string_view folder, std::string_view extension);

    TexturePtr texture(std::string_view path);
    /// The whole picture, even when it is a page of a sheet.
    SpritePtr sprite(std::string_view path);
    /// Null also for a picture that is no page of a sheet.
    SheetPtr sheet(std::string_view path);

    /// Lets go of one picture. Its memory is freed when the last of its users does too.
    void unload(std::string_view path);
    /// Frees every picture that nothing else refers to, and gives their paths.
    std::vector<std::string> unloadUnused();

private:
    struct Picture {
        bool isInUse() const;

        SpritePtr whole;
        SheetPtr sheet;
    };

    const Picture* picture(std::string_view path);
    static std::optional<std::string> readFrom(FileSource* overlay, FileSource& source,
                                               std::string_view file);

    std::shared_ptr<FileSource> source_;
    std::shared_ptr<FileSource> overlay_;
    StringMap<Picture> pictures_;
};

/// The sprite of that name, or null.
SpritePtr findSprite(const SheetPtr& sheet, std::string_view name);

} // namespace jade
