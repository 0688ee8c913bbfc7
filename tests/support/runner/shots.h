#pragma once

#include "engine/core/bitmap.h"

#include <string>
#include <vector>

namespace Quorbel::Testing {

/// The screenshots of one play. With no folder it does nothing.
class Shots {
public:
    Shots(std::string folder, std::string play) : m_folder(std::move(folder)), m_play(std::move(play)) {}

    /// After each frame until the ending.
    void Watch(int frame);
    void Take(const std::string& moment) const;
    /// Writes three evenly spread moments of the play, and the screen as it is now.
    void Finish() const;

private:
    std::string m_folder, m_play;
    /// The play's length is not known in advance: whenever these get many, every other one goes.
    std::vector<Bitmap> m_samples;
    int m_interval = 20;
};

/// "contact_sheet.png": the five pictures of each play, in the order given.
void WriteContactSheet(const std::string& folder, const std::vector<std::string>& plays);

}
