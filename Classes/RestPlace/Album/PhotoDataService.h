// The album on the device: a JPEG file for each photo, and the list "photoData" that numbers and dates them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Storage/Files.h"
#include "Toolkit/Base/Singleton.h"

struct Photo {
    static constexpr int kNotSaved = -1;

    int no = kNotSaved;
    std::string name{};
    std::string path{};
    std::string formatDate{};
};

class PhotoDataService : public kb::Singleton<PhotoDataService> {
public:
    /// In the order saved. The list is read again while it gives no photos. A damaged one is moved aside, and the
    /// photos are then found by the file names in the folder, in the order of their numbers.
    const std::vector<Photo>& getAllPhotos();
    int getPhotosCount() { return static_cast<int>(getAllPhotos().size()); }
    /// The newest first.
    std::vector<Photo> getAllPhotosOrderByNoDest();

    /// Whether the photo's file is there and decodes in full. One that does not, or is over a photo's size, is set
    /// aside in one line; it stays listed, and shows as a photo whose file is gone. Each file is checked once, and
    /// only the album's own "ImageNo<N>.jpg" are.
    bool canShow(const Photo& photo);

    /// Never writes over an earlier photo, listed or not. A failure is logged, changes nothing and gives `kNotSaved`.
    Photo saveNewPhoto(const engine::RenderTexture& picture);

private:
    /// Past the last listed number, and taken by no listed photo nor any file.
    int nextFreeNumber();

    std::vector<Photo> photos_;
    /// The files that `canShow` found sound, as they were then.
    std::map<std::string, engine::files::Version> checkedFiles_;
};
