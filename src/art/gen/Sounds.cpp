#include "Sounds.h"
#include <cstdio>
namespace gen {
std::string writeSounds(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    short z[100] = {};
    std::fwrite(z, 2, 100, f);
    std::fclose(f);
    return R"([{"n":"Silence","off":0,"count":100,"rate":22050,"ch":1}])";
}
}
