// The album on the device: a JPEG file for each photo, and the list "photoData" that numbers and dates them.
#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/RenderTexture.h"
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
    /// photos are then found by their file names.
    const std::vector<Photo>& getAllPhotos();
    int getPhotosCount() { return static_cast<int>(getAllPhotos().size()); }
    /// The newest first.
    std::vector<Photo> getAllPhotosOrderByNoDest();

    /// Never writes over an earlier photo, listed or not. A failure is logged, changes nothing and gives `kNotSaved`.
    Photo saveNewPhoto(const engine::RenderTexture& picture);

private:
    int nextFreeNumber();

    std::vector<Photo> photos_;
};
