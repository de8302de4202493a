// GKSC_TRAME_MOD: the drawing surfaces of the window layer (see the header).
#include "Gksfen/GKSC_TRAME_MOD.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "autres/QOR_FICHIERS.hpp"

namespace GKSC_TRAME_MOD {

std::array<Surface, NB_NUMEROS> GKSC_SURFACES;

namespace {

// A fill pattern: painted pixels of one bitmap.
struct Motif {
  int LARGEUR = 0, HAUTEUR = 0;
  std::vector<std::uint8_t> PEINT;
};
Motif MOTIF_FENETRES, MOTIF_IMPRIMANTE;

// A FreeType face at one pixel height.
struct Police {
  FT_Face FACE = nullptr;
  int ASCENDANT = 0, DESCENDANT = 0;
};
FT_Library BIBLIOTHEQUE = nullptr;
Police POLICE_FENETRES, POLICE_IMPRIMANTE;

Surface* SURFACE(int n) {
  if (n < 0 || n >= NB_NUMEROS) return nullptr;
  Surface& s = GKSC_SURFACES[std::size_t(n)];
  return s.PIXELS.empty() ? nullptr : &s;
}

void MODIFIER(Surface& s, int x, int y) {
  if (s.MODIF_X0 > s.MODIF_X1) {
    s.MODIF_X0 = s.MODIF_X1 = x;
    s.MODIF_Y0 = s.MODIF_Y1 = y;
    return;
  }
  s.MODIF_X0 = std::min(s.MODIF_X0, x);
  s.MODIF_X1 = std::max(s.MODIF_X1, x);
  s.MODIF_Y0 = std::min(s.MODIF_Y0, y);
  s.MODIF_Y1 = std::max(s.MODIF_Y1, y);
}

bool DEDANS(const Surface& s, int x, int y) {
  if (x < 0 || y < 0 || x >= s.LARGEUR || y >= s.HAUTEUR) return false;
  return s.MASQUE.empty() || s.MASQUE[std::size_t(y) * std::size_t(s.LARGEUR) + std::size_t(x)] != 0;
}

// One pixel drawn under the clip region and the drawing mode.
void ENCRER(Surface& s, std::size_t i) {
  if (!s.ENCRE.empty()) s.ENCRE[i] = 1;
}

void POSER(Surface& s, int x, int y, int c) {
  if (!DEDANS(s, x, y)) return;
  const std::size_t i = std::size_t(y) * std::size_t(s.LARGEUR) + std::size_t(x);
  ENCRER(s, i);
  std::uint8_t& p = s.PIXELS[i];
  p = s.MODE == R2_XORPEN ? std::uint8_t(p ^ (c & 0xFF)) : std::uint8_t(c & 0xFF);
  MODIFIER(s, x, y);
}

// One pixel of a block copy: the clip region applies, the mode does not.
void COPIER(Surface& s, int x, int y, int c) {
  if (!DEDANS(s, x, y)) return;
  const std::size_t i = std::size_t(y) * std::size_t(s.LARGEUR) + std::size_t(x);
  ENCRER(s, i);
  s.PIXELS[i] = std::uint8_t(c & 0xFF);
  MODIFIER(s, x, y);
}

// The pixels of one primitive, gathered before they are drawn so that each
// is drawn once (exclusive-or of a fill and its edge, of a wide pen).
class Calque {
 public:
  Calque(int x0, int y0, int x1, int y1)
      : x0_(x0), y0_(y0), l_(std::max(x1 - x0 + 1, 0)), h_(std::max(y1 - y0 + 1, 0)),
        c_(std::size_t(l_) * std::size_t(h_), -1) {}
  void mettre(int x, int y, int c) {
    const int u = x - x0_, v = y - y0_;
    if (u < 0 || v < 0 || u >= l_ || v >= h_) return;
    c_[std::size_t(v) * std::size_t(l_) + std::size_t(u)] = std::int16_t(c & 0xFF);
  }
  void appliquer(Surface& s) const {
    for (int v = 0; v < h_; ++v)
      for (int u = 0; u < l_; ++u)
        if (const int c = c_[std::size_t(v) * std::size_t(l_) + std::size_t(u)]; c >= 0) POSER(s, x0_ + u, y0_ + v, c);
  }

 private:
  int x0_, y0_, l_, h_;
  std::vector<std::int16_t> c_;
};

template <class F>
void LIGNE(int x0, int y0, int x1, int y1, F&& pixel) {  // Bresenham, the last pixel left out
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (!(x0 == x1 && y0 == y1)) {
    pixel(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A wide pen paints the square of its width around each pixel of the line.
void TAMPON(Calque& k, int x, int y, int largeur, int c) {
  const int a = (largeur - 1) / 2;
  for (int v = -a; v < largeur - a; ++v)
    for (int u = -a; u < largeur - a; ++u) k.mettre(x + u, y + v, c);
}

void BOITE(const Point* p, int n, int marge, int& x0, int& y0, int& x1, int& y1) {
  x0 = y0 = 1 << 30;
  x1 = y1 = -(1 << 30);
  for (int i = 0; i < n; ++i) {
    x0 = std::min(x0, p[i].X);
    x1 = std::max(x1, p[i].X);
    y0 = std::min(y0, p[i].Y);
    y1 = std::max(y1, p[i].Y);
  }
  x0 -= marge;
  y0 -= marge;
  x1 += marge;
  y1 += marge;
}

// The pixels whose centres lie inside the polygon by the even-odd rule,
// handed row by row as spans [xa, xb] within 0..largeur-1, 0..hauteur-1.
template <class F>
void REMPLIR_PAIR_IMPAIR(const Point* p, int n, int largeur, int hauteur, F&& span) {
  if (n < 3) return;
  int x0, y0, x1, y1;
  BOITE(p, n, 0, x0, y0, x1, y1);
  std::vector<double> xs;
  for (int y = std::max(y0, 0); y <= std::min(y1, hauteur - 1); ++y) {
    const double yc = y + 0.5;
    xs.clear();
    for (int i = 0; i < n; ++i) {
      const Point& a = p[i];
      const Point& b = p[(i + 1) % n];
      if ((a.Y <= yc && yc < b.Y) || (b.Y <= yc && yc < a.Y))
        xs.push_back(a.X + (yc - a.Y) * double(b.X - a.X) / double(b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      const int xa = std::max(int(std::ceil(xs[k] - 0.5)), 0);
      const int xb = std::min(int(std::ceil(xs[k + 1] - 0.5)) - 1, largeur - 1);
      if (xa <= xb) span(y, xa, xb);
    }
  }
}

void CONTOUR(Calque& k, int largeur, int c, const Point* p, int n, bool ferme) {
  if (largeur <= 0 || n < 1) return;
  const int fin = ferme ? n : n - 1;
  for (int i = 0; i < fin; ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % n];
    LIGNE(a.X, a.Y, b.X, b.Y, [&](int x, int y) { TAMPON(k, x, y, largeur, c); });
  }
}

// ---- fonts ----------------------------------------------------------------------------
std::string FICHIER_POLICE(std::string_view face, int graisse, bool italique) {
  std::string f(face);
  std::transform(f.begin(), f.end(), f.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  const bool fixe = f.find("courier") != std::string::npos || f.find("mono") != std::string::npos ||
                    f.find("fixed") != std::string::npos || f.find("terminal") != std::string::npos;
  const bool gras = graisse >= 600;
  std::string nom = fixe ? "DejaVuSansMono" : "DejaVuSans";
  std::string suffixe = gras && italique ? "-BoldOblique" : gras ? "-Bold" : italique ? "-Oblique" : "";
  const std::string rep = "/usr/share/fonts/truetype/dejavu/";
  for (const std::string& s : {suffixe, gras ? std::string("-Bold") : std::string(), std::string()}) {
    const std::string chemin = rep + nom + s + ".ttf";
    if (std::filesystem::exists(chemin)) return chemin;
  }
  return {};
}

Police& POLICE(int n) { return n == 0 ? POLICE_IMPRIMANTE : POLICE_FENETRES; }

// Renders one character; false when the font has none.
bool GLYPHE(FT_Face face, char32_t ch) {
  return FT_Load_Char(face, FT_ULong(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0;
}

// The characters of a text: UTF-8 when it is valid UTF-8, else Latin-1.
std::u32string CARACTERES(std::string_view t) {
  std::u32string r;
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool ok = n > 0 && i + std::size_t(n) <= t.size();
    char32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; ok && k < n; ++k) {
      const auto s = static_cast<unsigned char>(t[i + std::size_t(k)]);
      ok = (s & 0xC0) == 0x80;
      v = (v << 6) | (s & 0x3F);
    }
    if (!ok) {  // not UTF-8: the whole text is Latin-1
      r.clear();
      for (const char b : t) r.push_back(static_cast<unsigned char>(b));
      return r;
    }
    r.push_back(v);
    i += std::size_t(n);
  }
  return r;
}

}  // namespace

// ---- surfaces -------------------------------------------------------------------
bool GKSC_DIMENSIONNER(int numero, int largeur, int hauteur) {
  if (numero < 0 || numero >= NB_NUMEROS) return false;
  Surface& s = GKSC_SURFACES[std::size_t(numero)];
  largeur = std::max(largeur, 1);
  hauteur = std::max(hauteur, 1);
  std::vector<std::uint8_t> p(std::size_t(largeur) * std::size_t(hauteur), 0);
  for (int y = 0; y < std::min(hauteur, s.HAUTEUR); ++y)
    for (int x = 0; x < std::min(largeur, s.LARGEUR); ++x)
      p[std::size_t(y) * std::size_t(largeur) + std::size_t(x)] =
          s.PIXELS[std::size_t(y) * std::size_t(s.LARGEUR) + std::size_t(x)];
  s.PIXELS = std::move(p);
  if (!s.ENCRE.empty()) s.ENCRE.assign(s.PIXELS.size(), 0);
  s.LARGEUR = largeur;
  s.HAUTEUR = hauteur;
  s.MASQUE.clear();
  s.MODIF_X0 = s.MODIF_Y0 = 0;
  s.MODIF_X1 = largeur - 1;
  s.MODIF_Y1 = hauteur - 1;
  return true;
}

void GKSC_FX_PAPIER(int numero) {
  if (Surface* s = SURFACE(numero)) {
    std::fill(s->PIXELS.begin(), s->PIXELS.end(), std::uint8_t(0));
    s->ENCRE.assign(s->PIXELS.size(), 0);
  }
}

void GKSC_LIBERER(int numero) {
  if (numero < 0 || numero >= NB_NUMEROS) return;
  GKSC_SURFACES[std::size_t(numero)] = Surface{};
}

int GKSC_PIXEL(int numero, int x, int y) {
  const Surface* s = SURFACE(numero);
  if (!s || x < 0 || y < 0 || x >= s->LARGEUR || y >= s->HAUTEUR) return 0;
  return s->PIXELS[std::size_t(y) * std::size_t(s->LARGEUR) + std::size_t(x)];
}

Rvb GKSC_PIXEL_RVB(int numero, int x, int y) {
  const Surface* s = SURFACE(numero);
  if (!s) return {};
  if (x < 0 || y < 0 || x >= s->LARGEUR || y >= s->HAUTEUR) return {};
  if (!s->ENCRE.empty() && !s->ENCRE[std::size_t(y) * std::size_t(s->LARGEUR) + std::size_t(x)]) return {255, 255, 255};
  const int i = GKSC_PIXEL(numero, x, y);
  return std::size_t(i) < s->PALETTE.size() ? s->PALETTE[std::size_t(i)] : Rvb{};
}

bool GKSC_PRENDRE_MODIFICATION(int numero, int& x0, int& y0, int& x1, int& y1) {
  Surface* s = SURFACE(numero);
  if (!s || s->MODIF_X0 > s->MODIF_X1) return false;
  x0 = s->MODIF_X0;
  y0 = s->MODIF_Y0;
  x1 = s->MODIF_X1;
  y1 = s->MODIF_Y1;
  s->MODIF_X0 = 1;
  s->MODIF_X1 = 0;
  return true;
}

// ---- palette and mode -----------------------------------------------------------
int GKSC_CREER_PALETTE(int numero, int n) {
  if (numero < 0 || numero >= NB_NUMEROS || n < 1 || n > 256) return 0;
  GKSC_SURFACES[std::size_t(numero)].PALETTE.assign(std::size_t(n), Rvb{});
  return 1;
}

int GKSC_FX_COULEUR(int numero, int index, int rouge, int vert, int bleu) {
  if (numero < 0 || numero >= NB_NUMEROS) return 0;
  auto& pal = GKSC_SURFACES[std::size_t(numero)].PALETTE;
  if (index < 0 || std::size_t(index) >= pal.size()) return 0;
  pal[std::size_t(index)] = {std::uint8_t(std::clamp(rouge, 0, 255)), std::uint8_t(std::clamp(vert, 0, 255)),
                             std::uint8_t(std::clamp(bleu, 0, 255))};
  Surface& s = GKSC_SURFACES[std::size_t(numero)];
  if (!s.PIXELS.empty()) {  // the picture shows the new colour
    s.MODIF_X0 = s.MODIF_Y0 = 0;
    s.MODIF_X1 = s.LARGEUR - 1;
    s.MODIF_Y1 = s.HAUTEUR - 1;
  }
  return 1;
}

void GKSC_QL_COULEUR(int numero, int index, int& rouge, int& vert, int& bleu) {
  rouge = vert = bleu = 0;
  if (numero < 0 || numero >= NB_NUMEROS) return;
  const auto& pal = GKSC_SURFACES[std::size_t(numero)].PALETTE;
  if (index < 0 || std::size_t(index) >= pal.size()) return;
  rouge = pal[std::size_t(index)].R;
  vert = pal[std::size_t(index)].V;
  bleu = pal[std::size_t(index)].B;
}

void GKSC_FX_MODE_TRACE(int numero, int mode) {
  if (numero >= 0 && numero < NB_NUMEROS) GKSC_SURFACES[std::size_t(numero)].MODE = mode;
}

void GKSC_FX_COULEUR_HACHURE(int numero, int index) {
  if (numero >= 0 && numero < NB_NUMEROS) GKSC_SURFACES[std::size_t(numero)].COULEUR_HACHURE = index;
}

// ---- clipping -------------------------------------------------------------------
void GKSC_FX_DECOUPAGE(int numero, int xmin, int ymin, int xmax, int ymax) {
  Surface* s = SURFACE(numero);
  if (!s) return;
  s->MASQUE.assign(s->PIXELS.size(), 0);
  for (int y = std::max(ymin, 0); y <= std::min(ymax, s->HAUTEUR - 1); ++y)
    for (int x = std::max(xmin, 0); x <= std::min(xmax, s->LARGEUR - 1); ++x)
      s->MASQUE[std::size_t(y) * std::size_t(s->LARGEUR) + std::size_t(x)] = 1;
}

void GKSC_FX_DECOUPAGE_POLYGONE(int numero, const Point* points, int nombre) {
  Surface* s = SURFACE(numero);
  if (!s || nombre < 3) return;
  std::vector<std::uint8_t> poly(s->PIXELS.size(), 0);
  REMPLIR_PAIR_IMPAIR(points, nombre, s->LARGEUR, s->HAUTEUR, [&](int y, int xa, int xb) {
    for (int x = xa; x <= xb; ++x) poly[std::size_t(y) * std::size_t(s->LARGEUR) + std::size_t(x)] = 1;
  });
  if (s->MASQUE.empty()) {
    s->MASQUE = std::move(poly);
  } else {
    for (std::size_t i = 0; i < poly.size(); ++i) s->MASQUE[i] = std::uint8_t(s->MASQUE[i] & poly[i]);
  }
}

// ---- primitives ---------------------------------------------------------------------
void GKSC_PIXELS_SEGMENT(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& pixel) {
  LIGNE(x0, y0, x1, y1, pixel);
}

void GKSC_SEGMENT(int numero, int largeur, int couleur, int x1, int y1, int x2, int y2) {
  const Point p[2] = {{x1, y1}, {x2, y2}};
  GKSC_POLYLIGNE(numero, largeur, couleur, p, 2);
}

void GKSC_POLYLIGNE(int numero, int largeur, int couleur, const Point* points, int nombre) {
  Surface* s = SURFACE(numero);
  if (!s || largeur <= 0 || nombre < 2) return;
  if (largeur == 1) {  // a thin pen draws segment after segment
    for (int i = 0; i + 1 < nombre; ++i)
      LIGNE(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, [&](int x, int y) { POSER(*s, x, y, couleur); });
    return;
  }
  int x0, y0, x1, y1;
  BOITE(points, nombre, largeur, x0, y0, x1, y1);
  Calque k(x0, y0, x1, y1);
  CONTOUR(k, largeur, couleur, points, nombre, false);
  k.appliquer(*s);
}

void GKSC_POLYGONE(int numero, int largeur_bord, int couleur_bord, int couleur_fond, const Point* points,
                   int nombre) {
  Surface* s = SURFACE(numero);
  if (!s || nombre < 2) return;
  int x0, y0, x1, y1;
  BOITE(points, nombre, std::max(largeur_bord, 1), x0, y0, x1, y1);
  Calque k(x0, y0, x1, y1);
  REMPLIR_PAIR_IMPAIR(points, nombre, s->LARGEUR, s->HAUTEUR, [&](int y, int xa, int xb) {
    for (int x = xa; x <= xb; ++x) k.mettre(x, y, couleur_fond);
  });
  CONTOUR(k, largeur_bord, couleur_bord, points, nombre, true);
  k.appliquer(*s);
}

void GKSC_RECTANGLE(int numero, int largeur_bord, int couleur_bord, int couleur_fond, int xmin, int ymin,
                    int xmax, int ymax) {
  Surface* s = SURFACE(numero);
  if (!s) return;
  if (xmin > xmax) std::swap(xmin, xmax);
  if (ymin > ymax) std::swap(ymin, ymax);
  if (largeur_bord <= 0) {  // no edge: the right column and bottom row are left out
    --xmax;
    --ymax;
  }
  Calque k(xmin, ymin, xmax, ymax);
  for (int y = ymin; y <= ymax; ++y)
    for (int x = xmin; x <= xmax; ++x) {
      const bool bord = largeur_bord > 0 && (x - xmin < largeur_bord || xmax - x < largeur_bord ||
                                            y - ymin < largeur_bord || ymax - y < largeur_bord);
      k.mettre(x, y, bord ? couleur_bord : couleur_fond);
    }
  k.appliquer(*s);
}

void GKSC_POINT(int numero, int couleur, int x, int y) {
  if (Surface* s = SURFACE(numero)) POSER(*s, x, y, couleur);
}

// ---- fill patterns --------------------------------------------------------------------
int GKSC_CREER_MOTIF(int numero, int largeur, int hauteur, const std::int16_t* lignes) {
  if (largeur < 1 || largeur > 64 || hauteur < 1 || hauteur > 64 || !lignes) return 0;
  const int b = (largeur + 7) / 8, rx = 8 / b, ry = 64 / hauteur;
  const int tl = rx * b * 8, th = ry * hauteur;
  // The bytes of one bitmap row of the windows' tile.
  auto octet = [&](int ligne, int k) { return lignes[std::size_t((ligne % hauteur) * 8 + (k % b))] & 0xFF; };
  if (numero != 0) {
    Motif& m = MOTIF_FENETRES;
    m.LARGEUR = tl;
    m.HAUTEUR = th;
    m.PEINT.assign(std::size_t(tl) * std::size_t(th), 0);
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tl; ++x) m.PEINT[std::size_t(y * tl + x)] = std::uint8_t((octet(y, x / 8) >> (7 - x % 8)) & 1);
  } else {
    // Each pattern pixel as 2 x 2 printer pixels, bit 0 of a byte leftmost.
    Motif& m = MOTIF_IMPRIMANTE;
    m.LARGEUR = 2 * tl;
    m.HAUTEUR = 2 * th;
    m.PEINT.assign(std::size_t(m.LARGEUR) * std::size_t(m.HAUTEUR), 0);
    for (int y = 0; y < m.HAUTEUR; ++y)
      for (int x = 0; x < m.LARGEUR; ++x)
        m.PEINT[std::size_t(y * m.LARGEUR + x)] = std::uint8_t((octet(y / 2, x / 16) >> ((x % 16) / 2)) & 1);
  }
  return 1;
}

void GKSC_REMPLIR_MOTIF(int numero, int xmin, int ymin, int largeur_motif, int hauteur_motif, int xmax,
                        int ymax) {
  Surface* s = SURFACE(numero);
  const Motif& m = numero == 0 ? MOTIF_IMPRIMANTE : MOTIF_FENETRES;
  if (!s || m.PEINT.empty() || largeur_motif < 1 || hauteur_motif < 1 || largeur_motif > 64 || hauteur_motif > 64)
    return;
  const int b = (largeur_motif + 7) / 8;
  const int tl = std::min((8 / b) * b * 8, m.LARGEUR), th = std::min((64 / hauteur_motif) * hauteur_motif, m.HAUTEUR);
  for (int y = ymin; y < ymax; y += th)
    for (int x = xmin; x < xmax; x += tl)
      for (int v = 0; v < th; ++v)
        for (int u = 0; u < tl; ++u)
          if (m.PEINT[std::size_t(v * m.LARGEUR + u)]) COPIER(*s, x + u, y + v, s->COULEUR_HACHURE);
}

// ---- cell arrays ------------------------------------------------------------------------
int GKSC_DESSINER_CELLULES(int numero, int x, int y, int dim1, int, int col1, int lig1, int largeur, int hauteur,
                           const std::int16_t* couleurs) {
  Surface* s = SURFACE(numero);
  if (!s || !couleurs || largeur < 1 || hauteur < 1 || dim1 < 1) return 0;
  for (int j = 0; j < hauteur; ++j)
    for (int i = 0; i < largeur; ++i)
      COPIER(*s, x + i, y + hauteur - 1 - j, couleurs[std::size_t((lig1 + j - 1) * dim1 + (col1 + i - 1))] & 0xFF);
  return hauteur;
}

int GKSC_LIRE_CELLULES(int numero, int x, int y, int dim1, int, int col1, int lig1, int largeur, int hauteur,
                       std::int16_t* couleurs) {
  Surface* s = SURFACE(numero);
  if (!s || !couleurs || largeur < 1 || hauteur < 1 || dim1 < 1) return 0;
  for (int j = 0; j < hauteur; ++j)
    for (int i = 0; i < largeur; ++i) {
      const int p = GKSC_PIXEL(numero, x + i, y + hauteur - 1 - j);
      int index = p;
      if (std::size_t(p) < s->PALETTE.size()) {  // the lowest index of that colour
        const Rvb c = s->PALETTE[std::size_t(p)];
        index = int(std::find(s->PALETTE.begin(), s->PALETTE.end(), c) - s->PALETTE.begin());
      }
      couleurs[std::size_t((lig1 + j - 1) * dim1 + (col1 + i - 1))] = std::int16_t(index);
    }
  return hauteur;
}

// ---- saved zone -------------------------------------------------------------------------
void GKSC_SAUVER_ZONE(int numero, int type, int x, int y, int largeur, int hauteur) {
  Surface* s = SURFACE(numero);
  if (!s) return;
  if (type == 1) {
    s->ZONE_L = std::max(largeur, 0);
    s->ZONE_H = std::max(hauteur, 0);
    s->ZONE.assign(std::size_t(s->ZONE_L) * std::size_t(s->ZONE_H), 0);
    for (int v = 0; v < s->ZONE_H; ++v)
      for (int u = 0; u < s->ZONE_L; ++u) s->ZONE[std::size_t(v * s->ZONE_L + u)] = std::uint8_t(GKSC_PIXEL(numero, x + u, y + v));
    s->ZONE_SAUVEE = true;
  } else if (type == -1 && s->ZONE_SAUVEE) {
    const std::vector<std::uint8_t> masque = std::move(s->MASQUE);  // a block copy ignores the region
    s->MASQUE.clear();
    for (int v = 0; v < s->ZONE_H; ++v)
      for (int u = 0; u < s->ZONE_L; ++u) COPIER(*s, x + u, y + v, s->ZONE[std::size_t(v * s->ZONE_L + u)]);
    s->MASQUE = masque;
    s->ZONE.clear();
    s->ZONE_SAUVEE = false;
  }
}

// ---- fonts and text ---------------------------------------------------------------------
int GKSC_CREER_POLICE(int numero, int hauteur, int graisse, int italique, int, std::string_view face) {
  if (!BIBLIOTHEQUE && FT_Init_FreeType(&BIBLIOTHEQUE) != 0) return 0;
  Police& p = POLICE(numero);
  if (p.FACE) FT_Done_Face(p.FACE);
  p = Police{};
  const std::string chemin = FICHIER_POLICE(face, graisse, (italique & 0xFF) != 0);
  if (chemin.empty() || FT_New_Face(BIBLIOTHEQUE, chemin.c_str(), 0, &p.FACE) != 0) {
    p.FACE = nullptr;
    return 0;
  }
  FT_Set_Pixel_Sizes(p.FACE, 0, FT_UInt(std::max(hauteur, 1)));
  p.ASCENDANT = int((p.FACE->size->metrics.ascender + 63) >> 6);
  p.DESCENDANT = int((-p.FACE->size->metrics.descender + 63) >> 6);
  return 1;
}

void GKSC_QL_LARGEURS_CAR(int numero, std::array<int, 256>& largeurs, int& ascendant, int& descendant) {
  largeurs.fill(0);
  ascendant = descendant = 0;
  const Police& p = POLICE(numero);
  if (!p.FACE) return;
  for (int c = 0; c < 256; ++c)
    if (FT_Load_Char(p.FACE, FT_ULong(c), FT_LOAD_DEFAULT) == 0) largeurs[std::size_t(c)] = int((p.FACE->glyph->advance.x + 32) >> 6);
  ascendant = p.ASCENDANT;
  descendant = p.DESCENDANT;
}

void GKSC_TEXTE(int numero, int couleur, int x, int y, std::string_view texte) {
  Surface* s = SURFACE(numero);
  const Police& p = POLICE(numero);
  if (!s || !p.FACE || texte.empty()) return;
  const int base = y + p.ASCENDANT;
  // Gathered first, so that in exclusive-or mode each pixel is combined once.
  Calque k(x - p.ASCENDANT, y, x + int(texte.size()) * (p.ASCENDANT + p.DESCENDANT) * 2 + 8,
           y + p.ASCENDANT + p.DESCENDANT);
  int pen = x;
  for (const char32_t ch : CARACTERES(texte)) {
    if (!GLYPHE(p.FACE, ch)) continue;
    const FT_GlyphSlot g = p.FACE->glyph;
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned r = 0; r < bm.rows; ++r)
      for (unsigned c = 0; c < bm.width; ++c) {
        const unsigned char octet = bm.buffer[std::ptrdiff_t(r) * bm.pitch + std::ptrdiff_t(c / 8)];
        if (octet & (0x80 >> (c % 8))) k.mettre(pen + g->bitmap_left + int(c), base - g->bitmap_top + int(r), couleur);
      }
    pen += int((g->advance.x + 32) >> 6);
  }
  k.appliquer(*s);
}

// ---- files ------------------------------------------------------------------------------
bool GKSC_ECRIRE_PNG(int numero, const std::string& chemin) {
  const Surface* s = SURFACE(numero);
  if (!s) return false;
  std::vector<std::uint8_t> rvb(std::size_t(s->LARGEUR) * std::size_t(s->HAUTEUR) * 3);
  for (int y = 0; y < s->HAUTEUR; ++y)
    for (int x = 0; x < s->LARGEUR; ++x) {
      const Rvb c = GKSC_PIXEL_RVB(numero, x, y);
      const std::size_t o = (std::size_t(y) * std::size_t(s->LARGEUR) + std::size_t(x)) * 3;
      rvb[o] = c.R;
      rvb[o + 1] = c.V;
      rvb[o + 2] = c.B;
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(s->LARGEUR);
  image.height = png_uint_32(s->HAUTEUR);
  image.format = PNG_FORMAT_RGB;
  // Encoded in memory, then published whole under its name (never through
  // a link planted there).
  png_alloc_size_t taille = 0;
  std::string octets;
  bool ok = png_image_write_to_memory(&image, nullptr, &taille, 0, rvb.data(), 0, nullptr) != 0;
  if (ok) {
    octets.resize(std::size_t(taille));
    ok = png_image_write_to_memory(&image, octets.data(), &taille, 0, rvb.data(), 0, nullptr) != 0;
  }
  png_image_free(&image);
  return ok && QOR_PUBLIER_FICHIER(chemin, std::string_view(octets.data(), std::size_t(taille)));
}

bool GKSC_LIRE_PNG(const std::string& chemin, int& largeur, int& hauteur, std::vector<Rvb>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, chemin.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rvb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rvb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  largeur = int(image.width);
  hauteur = int(image.height);
  pixels.resize(std::size_t(largeur) * std::size_t(hauteur));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = {rvb[3 * i], rvb[3 * i + 1], rvb[3 * i + 2]};
  png_image_free(&image);
  return true;
}

}  // namespace GKSC_TRAME_MOD
