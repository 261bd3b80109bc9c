// The reference pictures built into the program, keyed by number. The
// table is generated at build time from the BMP files under res/.
#pragma once

#include <cstddef>

namespace tk {

struct EmbeddedPicture {
    int id;
    const unsigned char* data;  // the whole BMP file
    size_t size;
};

const EmbeddedPicture* FindEmbeddedPicture(int id);
// Every picture, in number order.
const EmbeddedPicture* EmbeddedPictures(size_t& count);

}  // namespace tk
