// The program's window read back from the X server, pixel by pixel. Xlib's
// macros clash with the tests' headers: include this one last.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace essai_qor {

// The window's pixels (0xRRGGBB), rows downward.
struct Image {
  int l = 0, h = 0;
  std::vector<unsigned long> p;
  unsigned long operator()(int u, int v) const { return p[std::size_t(v * l + u)]; }
};

inline bool LIRE_FENETRE(const std::string& ecran, unsigned long fenetre, Image& im) {
  Display* d = XOpenDisplay(ecran.c_str());
  if (!d) return false;
  XWindowAttributes a;
  bool lu = false;
  if (XGetWindowAttributes(d, Window(fenetre), &a)) {
    if (XImage* x = XGetImage(d, Window(fenetre), 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap)) {
      im.l = a.width;
      im.h = a.height;
      im.p.resize(std::size_t(a.width * a.height));
      for (int v = 0; v < a.height; ++v)
        for (int u = 0; u < a.width; ++u) im.p[std::size_t(v * a.width + u)] = XGetPixel(x, u, v);
      XDestroyImage(x);
      lu = true;
    }
  }
  XCloseDisplay(d);
  return lu;
}

// The picture as a PPM file (binary, 8 bits a colour).
inline void ECRIRE_PPM(const Image& im, const std::filesystem::path& f) {
  std::ofstream o(f, std::ios::binary);
  o << "P6\n" << im.l << ' ' << im.h << "\n255\n";
  for (const unsigned long c : im.p) o.put(char((c >> 16) & 255)).put(char((c >> 8) & 255)).put(char(c & 255));
}

}  // namespace essai_qor
