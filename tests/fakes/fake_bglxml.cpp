// A stand-in for the BGL disassembler. Its one argument is the BGL file; it
// prints a few lines and writes the file's root name (up to its first ".")
// + ".XML" beside it: a small scenery document with one airport, two taxi
// points, a segment between them and a library object. Words in the BGL
// file (any text) change what it does:
//   ERROR   prints an ERROR line and writes nothing
//   HERE    writes the XML into its working folder instead
//   SLOW    waits five seconds before it writes
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cout << "usage: BGLXML file.bgl\r\n";
        return 1;
    }
    const fs::path bgl = argv[1];
    std::ifstream in(bgl, std::ios::binary);
    if (!in) {
        std::cout << "Cannot open " << bgl.string() << "\r\n";
        return 2;
    }
    std::stringstream content;
    content << in.rdbuf();
    const std::string words = content.str();
    std::cout << "BGLXML disassembling " << bgl.string() << "\r\n" << std::flush;
    if (words.find("ERROR") != std::string::npos) {
        std::cout << "ERROR: unknown section in file\r\n";
        return 0;
    }
    if (words.find("SLOW") != std::string::npos)
        std::this_thread::sleep_for(std::chrono::seconds(5));
    const std::string title = bgl.filename().string();
    const std::string root = title.substr(0, title.find('.'));
    const fs::path folder =
        words.find("HERE") != std::string::npos ? fs::current_path() : bgl.parent_path();
    const fs::path xml = folder / (root + ".XML");
    std::ofstream out(xml, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
           "<FSData version=\"9.0\">\r\n"
           "  <Airport ident=\"KFAK\" lat=\"47.45\" lon=\"-122.30\" alt=\"130.0M\" "
           "name=\"Fake Field\">\r\n"
           "    <TaxiwayPoint index=\"0\" type=\"NORMAL\" lat=\"47.4501\" lon=\"-122.3001\"/>\r\n"
           "    <TaxiwayPoint index=\"1\" type=\"NORMAL\" lat=\"47.4502\" lon=\"-122.3002\"/>\r\n"
           "    <TaxiwayPath type=\"TAXI\" start=\"0\" end=\"1\" width=\"20.0M\" name=\"0\"/>\r\n"
           "  </Airport>\r\n"
           "  <SceneryObject lat=\"47.451\" lon=\"-122.301\" alt=\"0.0M\">\r\n"
           "    <LibraryObject name=\"0123456789abcdef0123456789abcdef\" scale=\"1.0\"/>\r\n"
           "  </SceneryObject>\r\n"
           "</FSData>\r\n";
    std::cout << "Wrote " << xml.string() << "\r\n";
    return 0;
}
