// FEU_MAILLAGE_MOD: the cell mesh of a fire section (see the header).
#include "FEU/FEU_MAILLAGE_MOD.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <string_view>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view ENTITE = "+FEU_MAILLAGE";
constexpr std::string_view TEXTE_MEMOIRE = "allocation impossible : memoire insuffisante";
constexpr std::string_view TEXTE_INDEX =
    "FEU_maillage_getPosMaille : index invalide : pas assez de fibre dans le maillage";

// The caller's fixed-length text: `texte`, cut or blank-padded.
void LOC_MESSAGE(std::span<char> message, std::string_view texte) {
  std::fill(message.begin(), message.end(), ' ');
  std::copy_n(texte.begin(), std::min(texte.size(), message.size()), message.begin());
}

// A refused allocation: the status and the allocator's text.
void LOC_MANQUE(int& ier, std::span<char> message) {
  ier = FM_MEMOIRE;
  LOC_MESSAGE(message, TEXTE_MEMOIRE);
}

// New room of `colonnes` columns of `lignes` values for `v`, its first
// `gardees` columns kept; false when the allocator refuses (v unchanged).
template <class T>
bool LOC_AGRANDIR(std::vector<T>& v, std::int64_t lignes, std::int64_t gardees, std::int64_t colonnes) {
  try {
    std::vector<T> w(std::size_t(lignes * colonnes));
    std::copy_n(v.begin(), std::size_t(lignes * std::min(gardees, colonnes)), w.begin());
    v.swap(w);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
}

// The capacity after a request of n over c: unchanged when n <= c, else the
// larger of n and twice c.
std::int32_t LOC_NOUVELLE_CAPACITE(std::int32_t c, std::int32_t n) {
  return std::int32_t(std::max<std::int64_t>(n, 2 * std::int64_t(c)));
}

// The start and end of entry k of cell i as the cell runs along it.
void LOC_EXTREMITES(const FEU_MAILLAGE_TYPE& m, std::int32_t i, int k, std::int32_t& debut, std::int32_t& fin) {
  const std::int32_t f = m.facette(k, i);
  debut = m.extremite(f > 0 ? 1 : 2, std::abs(f));
  fin = m.extremite(f > 0 ? 2 : 1, std::abs(f));
}

// The stored walk of the mesh, both directions. In reading, each count read
// grows its arrays before they are read; a growth refused stops the walk
// with `croissance` set.
void LOC_DECRIRE(FEU_MAILLAGE_TYPE& m, ENR::Transferts& t, int& croissance, std::span<char> message) {
  const bool lire = t.lecture();
  auto grandir = [&](auto extension, std::int32_t n) {
    if (!lire || !t.ok()) return;
    int ier = FM_OK;
    extension(m, n, ier, message);
    if (ier != FM_OK) {
      croissance = ier;
      t.refuser();
    }
  };
  // A count, taken as 0 below 0 (written so, and read so).
  auto compte = [&](std::int32_t& champ, std::int64_t mots) {
    std::int32_t n = std::max<std::int32_t>(champ, 0);
    t.compte(n, mots);
    n = std::max<std::int32_t>(n, 0);
    if (lire) champ = n;
    return std::size_t(n);
  };
  const std::size_t np = compte(m.NBPOINTS, 4);
  grandir(LOC_EXTENDPOINTS, m.NBPOINTS);
  if (t.ok()) t.reels(std::span(m.POINT_COORD).first(2 * np));
  const std::size_t nm = compte(m.NBMAILLES, 6 * 2 + 3);
  grandir(LOC_EXTENDMAILLES, m.NBMAILLES);
  if (t.ok()) {
    t.entiers(std::span(m.IDPOINT).first(nm)).entiers(std::span(m.IDSEC).first(nm));
    t.entiers(std::span(m.NBFACETS).first(nm)).reels(std::span(m.GEOMPROP).first(6 * nm));
  }
  // Every cell's S slots, S as the record holds it; read back into room of at
  // least S slots per cell.
  std::int32_t slots = m.NB_SLOTS;
  t.compte(slots, 1);
  if (lire) t.bornes({slots, std::int32_t(nm)}, 1);
  slots = std::max<std::int32_t>(slots, 0);
  grandir(LOC_EXTENDMAILLESFACET, slots);
  if (t.ok() && !lire) t.entiers(std::span(m.FACETSID).first(std::size_t(slots) * nm));
  if (t.ok() && lire) {
    std::vector<std::int32_t> lus(std::size_t(slots) * nm);
    t.entiers(lus);
    for (std::size_t c = 0; c < nm && t.ok(); ++c)
      std::copy_n(lus.begin() + std::int64_t(c * std::size_t(slots)), slots,
                  m.FACETSID.begin() + std::int64_t(c * std::size_t(m.NB_SLOTS)));
  }
  const std::size_t nf = compte(m.NBFACETSTOTAL, 2 + 3 + 6 + 2);
  grandir(LOC_EXTENDFACETS, m.NBFACETSTOTAL);
  if (t.ok()) {
    t.reels(std::span(m.FACET_S_ENCHANGE).first(nf)).entiers(std::span(m.FACET_MAILLE).first(3 * nf));
    t.reels(std::span(m.FACET_L_ECHANGE).first(3 * nf)).entiers(std::span(m.FACET_EXTREMITE).first(2 * nf));
  }
  const std::size_t ns = compte(m.NBPTCOORD, 4);
  grandir(LOC_EXTENDPT, m.NBPTCOORD);
  if (t.ok()) t.reels(std::span(m.PTCOORD).first(2 * ns));
  t.reel(m.CDG[0]).reel(m.CDG[1]);
}

// The six integrals of the rectangle [y0, y1] x [z0, z1] into column c.
void LOC_PROPRIETES_RECTANGLE(FEU_MAILLAGE_TYPE& m, std::int32_t c, double y0, double y1, double z0, double z1) {
  const double dy = y1 - y0, dz = z1 - z0;
  m.geom(1, c) = dy * dz;
  m.geom(2, c) = (dz * 0.5) * (y1 * y1 - y0 * y0);
  m.geom(3, c) = (dy * 0.5) * (z1 * z1 - z0 * z0);
  m.geom(4, c) = (y1 * y1 * y1 - y0 * y0 * y0) * (dz * 0.3333333333333333);
  m.geom(5, c) = (z1 * z1 * z1 - z0 * z0 * z0) * (dy * 0.3333333333333333);
  m.geom(6, c) = (z1 * z1 - z0 * z0) * ((y1 * y1 - y0 * y0) * 0.25);
}

// One facet's values.
void LOC_FACETTE(FEU_MAILLAGE_TYPE& m, std::int32_t f, double longueur, double l1, double l3, std::int32_t gauche,
                 std::int32_t code, std::int32_t droite, std::int32_t p1, std::int32_t p2) {
  m.FACET_S_ENCHANGE[std::size_t(f - 1)] = longueur;
  m.distance(1, f) = l1;
  m.distance(2, f) = 0.0;
  m.distance(3, f) = l3;
  m.cote(1, f) = gauche;
  m.cote(2, f) = code;
  m.cote(3, f) = droite;
  m.extremite(1, f) = p1;
  m.extremite(2, f) = p2;
}

// Room for the counts just stored, 4 facets per cell: the generators' five
// growths, in order; false at the first refused.
bool LOC_PLACE(FEU_MAILLAGE_TYPE& m, int& ier, std::span<char> message) {
  LOC_EXTENDPOINTS(m, m.NBPOINTS, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDMAILLES(m, m.NBMAILLES, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDMAILLESFACET(m, 4, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDFACETS(m, m.NBFACETSTOTAL, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDPT(m, m.NBPTCOORD, ier, message);
  return ier <= 0;
}

// CDG from the neutral-fibre query with the one-value modulus list.
void LOC_FIXER_CDG(FEU_MAILLAGE_TYPE& m, int& ier, std::span<char> message) {
  const double un[1] = {1.0};
  FEU_MAILLAGE_GET_NEUTRALFIBER(m, un, m.CDG, ier, message);
}

constexpr const char* FICHIER_SITES = "voronoisectionin.txt";
constexpr const char* FICHIER_DIAGRAMME = "voronoisectionout.txt";
constexpr std::string_view TEXTE_PAS_VORONOI = "not an output of qvoronoi.exe";

// An executable file.
bool LOC_EXECUTABLE(const std::string& chemin) { return !chemin.empty() && ::access(chemin.c_str(), X_OK) == 0; }

// The integers of a line; false when a word is not one.
bool LOC_ENTIERS(const std::string& ligne, std::vector<std::int32_t>& v) {
  std::istringstream s(ligne);
  v.clear();
  long long x = 0;
  while (s >> x) {
    if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) return false;
    v.push_back(std::int32_t(x));
  }
  return s.eof();
}

// Reads the diagram of N sites from `f`: the vertices, the regions (their
// largest vertex count first, then the table) and the ridges. false on
// anything that is not such a diagram.
bool LOC_LIRE_DIAGRAMME(std::istream& f, std::int32_t N, EchangeVoronoi& v) {
  std::string ligne;
  std::vector<std::int32_t> nombres;
  // The dimension (first 10 characters), then "nv regions 1".
  if (!std::getline(f, ligne) || std::atoi(ligne.substr(0, 10).c_str()) != 2) return false;
  if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.empty() || nombres[0] < 1) return false;
  v.nv = nombres[0];
  v.SUMMITSVORONOI.assign(2 * std::size_t(v.nv), 0.0);
  v.SUMMITSVINDEX.assign(std::size_t(v.nv), 0);
  for (std::int32_t j = 0; j < v.nv; ++j) {
    if (!std::getline(f, ligne)) return false;
    std::istringstream s(ligne);
    if (!(s >> v.SUMMITSVORONOI[2 * std::size_t(j)] >> v.SUMMITSVORONOI[2 * std::size_t(j) + 1])) return false;
  }
  // The regions of the N sites written, whatever the count announced.
  std::vector<std::vector<std::int32_t>> regions(std::size_t(std::max(N, 0)));
  v.maxn = 0;
  for (auto& r : regions) {
    if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, r) || r.empty() || r[0] < 0 ||
        std::size_t(r[0]) + 1 != r.size())
      return false;
    for (std::size_t k = 1; k < r.size(); ++k)
      if (r[k] < 0 || r[k] >= v.nv) return false;
    v.maxn = std::max(v.maxn, r[0]);
  }
  const std::size_t lignes = std::size_t(v.maxn) + 2;
  v.CELLS.assign(lignes * regions.size(), -1);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    v.CELLS[lignes * i + 1] = regions[i][0];
    std::copy(regions[i].begin() + 1, regions[i].end(), v.CELLS.begin() + std::int64_t(lignes * i + 2));
  }
  // The ridges: 4, two sites, two vertices.
  if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() != 1 || nombres[0] < 0) return false;
  v.R = nombres[0];
  v.EDGES.assign(5 * std::size_t(v.R), 0);
  for (std::int32_t r = 0; r < v.R; ++r) {
    if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() != 5 || nombres[0] != 4) return false;
    if (nombres[1] < 0 || nombres[1] >= N || nombres[2] < 0 || nombres[2] >= N || nombres[3] < 0 ||
        nombres[3] >= v.nv || nombres[4] < 0 || nombres[4] >= v.nv)
      return false;
    std::copy(nombres.begin() + 1, nombres.end(), v.EDGES.begin() + 5 * std::int64_t(r));
  }
  return true;
}

}  // namespace

// ---- construction, growth, record ---------------------------------------------------------

void FEU_MAILLAGE(Maillage& MAILLAGE, int& ier, std::span<char> message) {
  ier = FM_OK;
  if (MAILLAGE) FEU_MAILLAGE_DELETE(MAILLAGE);
  try {
    auto m = std::make_unique<FEU_MAILLAGE_TYPE>();
    m->POINT_COORD.resize(2 * FM_CAPACITE_MAILLES);
    m->IDPOINT.resize(FM_CAPACITE_MAILLES);
    m->IDSEC.resize(FM_CAPACITE_MAILLES);
    m->NBFACETS.resize(FM_CAPACITE_MAILLES);
    m->FACETSID.resize(FM_SLOTS_INITIAUX * FM_CAPACITE_MAILLES);
    m->GEOMPROP.resize(6 * FM_CAPACITE_MAILLES);
    m->FACET_S_ENCHANGE.resize(FM_CAPACITE_FACETTES);
    m->FACET_MAILLE.resize(3 * FM_CAPACITE_FACETTES);
    m->FACET_L_ECHANGE.resize(3 * FM_CAPACITE_FACETTES);
    m->FACET_EXTREMITE.resize(2 * FM_CAPACITE_FACETTES);
    MAILLAGE = std::move(m);
  } catch (const std::bad_alloc&) {
    MAILLAGE.reset();
    LOC_MANQUE(ier, message);
  }
}

void FEU_MAILLAGE_DELETE(Maillage& MAILLAGE) { MAILLAGE.reset(); }

void LOC_EXTENDPOINTS(FEU_MAILLAGE_TYPE& MAILLAGE2, std::int32_t n, int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::int32_t c = MAILLAGE2.capacite_points();
  if (n <= c) return;
  if (!LOC_AGRANDIR(MAILLAGE2.POINT_COORD, 2, c, LOC_NOUVELLE_CAPACITE(c, n))) LOC_MANQUE(ier, message);
}

void LOC_EXTENDMAILLES(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message) {
  ier = FM_OK;
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::int32_t c = m.capacite_mailles();
  if (n <= c) return;
  const std::int32_t nc = LOC_NOUVELLE_CAPACITE(c, n);
  if (!LOC_AGRANDIR(m.IDPOINT, 1, c, nc) || !LOC_AGRANDIR(m.IDSEC, 1, c, nc) || !LOC_AGRANDIR(m.NBFACETS, 1, c, nc) ||
      !LOC_AGRANDIR(m.FACETSID, m.NB_SLOTS, c, nc) || !LOC_AGRANDIR(m.GEOMPROP, 6, c, nc))
    LOC_MANQUE(ier, message);
}

void LOC_EXTENDMAILLESFACET(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message) {
  ier = FM_OK;
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::int32_t s = m.NB_SLOTS;
  if (s >= n) return;
  const std::int32_t ns = LOC_NOUVELLE_CAPACITE(s, n);
  const std::int32_t c = m.capacite_mailles();
  try {
    std::vector<std::int32_t> w(std::size_t(std::int64_t(ns) * c));
    for (std::int32_t j = 0; j < c; ++j)
      std::copy_n(m.FACETSID.begin() + std::int64_t(s) * j, s, w.begin() + std::int64_t(ns) * j);
    m.FACETSID.swap(w);
    m.NB_SLOTS = ns;
  } catch (const std::bad_alloc&) {
    LOC_MANQUE(ier, message);
  } catch (const std::length_error&) {
    LOC_MANQUE(ier, message);
  }
}

void LOC_EXTENDFACETS(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message) {
  ier = FM_OK;
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::int32_t c = m.capacite_facettes();
  if (n <= c) return;
  const std::int32_t nc = LOC_NOUVELLE_CAPACITE(c, n);
  if (!LOC_AGRANDIR(m.FACET_S_ENCHANGE, 1, c, nc) || !LOC_AGRANDIR(m.FACET_MAILLE, 3, c, nc) ||
      !LOC_AGRANDIR(m.FACET_L_ECHANGE, 3, c, nc) || !LOC_AGRANDIR(m.FACET_EXTREMITE, 2, c, nc))
    LOC_MANQUE(ier, message);
}

void LOC_EXTENDPT(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t n, int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::int32_t c = MAILLAGE.capacite_sommets();
  if (n <= c) return;
  if (!LOC_AGRANDIR(MAILLAGE.PTCOORD, 2, c, LOC_NOUVELLE_CAPACITE(c, n))) LOC_MANQUE(ier, message);
}

void FEU_MAILLAGE_ECRIRE_EN_BD(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t cle, int& ier) {
  // The walk only reads the mesh in writing.
  auto& m = const_cast<FEU_MAILLAGE_TYPE&>(MAILLAGE);
  int croissance = FM_OK;
  const auto s = ENR::ENR_ECRIRE(ENTITE, cle, [&](ENR::Transferts& t) { LOC_DECRIRE(m, t, croissance, {}); });
  ier = s == ENR::ENR_OK ? FM_OK : FM_BD;
}

void FEU_MAILLAGE_LIRE_EN_BD(FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t cle, bool& existe, int& ier,
                             std::span<char> message) {
  existe = false;
  int croissance = FM_OK;
  const auto s =
      ENR::ENR_LIRE(ENTITE, cle, [&](ENR::Transferts& t) { LOC_DECRIRE(MAILLAGE, t, croissance, message); }, existe);
  ier = croissance != FM_OK ? croissance : s == ENR::ENR_OK ? FM_OK : FM_BD;
}

// ---- queries ------------------------------------------------------------------------------

void FEU_MAILLAGE_GETNBMAILLE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t& nb) { nb = MAILLAGE.NBMAILLES; }

void FEU_MAILLAGE_GETMAXLOCAL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> POSITIONS,
                              std::span<const double> DIAMETRES, std::span<const double> TEMPERATURES,
                              std::span<double> TEMPERATUREATPOS) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  // A side leaves its cell out when the centre lies outside it by more than
  // the radius over the square root of this single-precision factor.
  const double marge = double(1.00042f);
  const std::size_t nb = std::min({POSITIONS.size() / 2, DIAMETRES.size(), TEMPERATUREATPOS.size()});
  for (std::size_t k = 0; k < nb; ++k) {
    const double py = POSITIONS[2 * k], pz = POSITIONS[2 * k + 1], d = DIAMETRES[k];
    double t = -std::numeric_limits<double>::infinity();
    for (std::int32_t j = 1; j <= m.NBMAILLES; ++j) {
      bool prise = true;
      for (int f = 1; f <= m.NBFACETS[std::size_t(j - 1)] && prise; ++f) {
        std::int32_t a = 0, b = 0;
        LOC_EXTREMITES(m, j, f, a, b);
        const double ey = m.sommet(1, b) - m.sommet(1, a), ez = m.sommet(2, b) - m.sommet(2, a);
        const double dy = py - m.sommet(1, a), dz = pz - m.sommet(2, a);
        const double e2 = ey * ey + ez * ez;
        // p e2 = d e2 - (d.e) e: the part of d across the side, without division.
        const double qy = dy * e2 - (dy * ey + dz * ez) * ey, qz = dz * e2 - (dy * ey + dz * ez) * ez;
        const bool dehors = ey * qz - ez * qy < 0.0;
        if (dehors && (qy * qy + qz * qz) * marge > 0.25 * d * d * e2 * e2) prise = false;
      }
      if (prise) t = std::max(t, TEMPERATURES[std::size_t(j - 1)]);
    }
    TEMPERATUREATPOS[k] = t;
  }
}

void FEU_MAILLAGE_GETPOSMAILLE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t i, double& y, double& z, int& ier,
                               std::span<char> message) {
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  if (i < 1 || i > MAILLAGE.NBMAILLES) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, TEXTE_INDEX);
    return;
  }
  const double a = MAILLAGE.geom(1, i);
  y = MAILLAGE.geom(2, i) / a - MAILLAGE.CDG[0];
  z = MAILLAGE.geom(3, i) / a - MAILLAGE.CDG[1];
}

void FEU_MAILLAGE_GETFRACTIONCOMPRIMEE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::int32_t i, double e0, double gy,
                                       double gz, double& fraction, double& eps_moyen, int& ier,
                                       std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  fraction = 1.0;
  eps_moyen = e0;
  if (i < 1 || i > m.NBMAILLES) return;
  const double a_cellule = m.geom(1, i);
  const double yc = m.geom(2, i) / a_cellule, zc = m.geom(3, i) / a_cellule;
  const auto eps = [&](double y, double z) { return e0 + gy * (y - yc) + gz * (z - zc); };
  const int nf = m.NBFACETS[std::size_t(i - 1)];
  // The crossings of the zero line: where the loop leaves the compressed part
  // (exit) and where it comes back into it (entry).
  int sortie = 0, entree = 0, depart_zero = 0;
  double xy = 0, xz = 0, ny0 = 0, nz0 = 0;
  bool comprime = true, tendu = true;
  for (int k = 1; k <= nf; ++k) {
    std::int32_t a = 0, b = 0;
    LOC_EXTREMITES(m, i, k, a, b);
    const double sy = m.sommet(1, a), sz = m.sommet(2, a), fy = m.sommet(1, b), fz = m.sommet(2, b);
    const double es = eps(sy, sz), ee = eps(fy, fz);
    if (es >= 0.0) {
      tendu = false;
      if (ee < 0.0) {
        const double t = -es / (ee - es);
        sortie = k, xy = sy + t * (fy - sy), xz = sz + t * (fz - sz);
      }
      // A vertex on the zero line from which the strain rises (or runs
      // along the line): where the compressed part may start.
      if (es == 0.0 && (ee > 0.0 || (ee == 0.0 && depart_zero == 0))) depart_zero = k;
    } else {
      comprime = false;
      if (ee > 0.0) {
        const double t = -es / (ee - es);
        entree = k, ny0 = sy + t * (fy - sy), nz0 = sz + t * (fz - sz);
      }
    }
  }
  if (comprime) return;
  if (tendu) return void(fraction = 0.0);
  if (entree == 0) {
    // The strain rises from tension to exactly 0 at a vertex: the compressed
    // part starts there.
    if (depart_zero == 0) return void(fraction = 0.0);
    std::int32_t a = 0, b = 0;
    LOC_EXTREMITES(m, i, depart_zero, a, b);
    entree = depart_zero, ny0 = m.sommet(1, a), nz0 = m.sommet(2, a);
  }
  // Triangles with the exit point as apex, along the loop from the entry.
  double aire = 0.0, integrale = 0.0;
  int k = entree;
  double ny = ny0, nz = nz0;
  for (int pas = 0; pas <= nf; ++pas) {
    std::int32_t a = 0, b = 0;
    LOC_EXTREMITES(m, i, k, a, b);
    const double my = k == sortie ? xy : m.sommet(1, b), mz = k == sortie ? xz : m.sommet(2, b);
    const double s = ((my - ny) * (mz - xz) - (mz - nz) * (my - xy)) * 0.5;
    const double moyenne = (eps(ny, nz) + eps(my, mz) + eps(xy, xz)) * (1.0 / 3.0);
    aire += std::fabs(s);
    integrale += s > 0.0 ? s * moyenne : -s * moyenne;
    if (k == sortie) break;
    int suivante = 0;
    for (int q = 1; q <= nf && suivante == 0; ++q) {
      std::int32_t qa = 0, qb = 0;
      LOC_EXTREMITES(m, i, q, qa, qb);
      if (qa == b) suivante = q;
    }
    if (suivante == 0) break;  // a loop that does not close
    k = suivante, ny = m.sommet(1, b), nz = m.sommet(2, b);
  }
  fraction = aire / a_cellule;
  eps_moyen = aire > 0.0 ? integrale / aire : e0;
}

void FEU_MAILLAGE_GET_NEUTRALFIBER(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNGX,
                                   double (&position)[2], int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  double w = 0.0, wy = 0.0, wz = 0.0;
  if (YOUNGX.size() == std::size_t(m.NBMAILLES))
    for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
      const double e = YOUNGX[std::size_t(i - 1)];
      w += e * m.geom(1, i), wy += e * m.geom(2, i), wz += e * m.geom(3, i);
    }
  if (w > 0.0) {
    position[0] = wy / w, position[1] = wz / w;
    return;
  }
  double a = 0.0, ay = 0.0, az = 0.0;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) a += m.geom(1, i), ay += m.geom(2, i), az += m.geom(3, i);
  position[0] = a != 0.0 ? ay / a : 0.0;
  position[1] = a != 0.0 ? az / a : 0.0;
}

void FEU_MAILLAGE_GET_CDG(const FEU_MAILLAGE_TYPE& MAILLAGE, double (&cdg)[2]) {
  cdg[0] = MAILLAGE.CDG[0], cdg[1] = MAILLAGE.CDG[1];
}

// ---- the Voronoi exchange ------------------------------------------------------------------

std::string LOC_PROGRAMME_QVORONOI() {
  if (LOC_EXECUTABLE(QOR_PARAMETRES_MOD::CMD_QVORONOI)) return QOR_PARAMETRES_MOD::CMD_QVORONOI;
  const std::string livre = QOR_CHN_MOD::QOR_CHN_ADREXE();
  if (!livre.empty()) {
    const std::string chemin = (std::filesystem::path(livre) / "ressources" / "qhull-2020.2" / "bin" / "qvoronoi").string();
    if (LOC_EXECUTABLE(chemin)) return chemin;
  }
  const char* path = std::getenv("PATH");
  std::istringstream reps(path ? path : "");
  for (std::string rep; std::getline(reps, rep, ':');) {
    if (rep.empty()) continue;
    const std::string chemin = (std::filesystem::path(rep) / "qvoronoi").string();
    if (LOC_EXECUTABLE(chemin)) return chemin;
  }
  return {};
}

void LOC_ECHANGE_VORONOI(std::span<const double> POINTSTOVORONOI, std::int32_t N, EchangeVoronoi& v, int& ier,
                         std::span<char> message, const std::string& programme) {
  ier = FM_OK;
  v = EchangeVoronoi{};
  const std::int32_t n = std::clamp<std::int32_t>(N, 0, std::int32_t(POINTSTOVORONOI.size() / 2));
  // The sites: the dimension, the count on six digits, then y (F15.8) and z (E15.8).
  {
    std::remove(FICHIER_DIAGRAMME);
    std::ofstream f(FICHIER_SITES, std::ios::trunc);
    if (!f) {
      ier = errno != 0 ? errno : EIO;
      return LOC_MESSAGE(message, std::strerror(ier));
    }
    std::string texte = "2 voronoisection\n" + FMT_FORTRAN_MOD::FMT_I(n, 6, 6) + "\n";
    for (std::int32_t i = 0; i < n; ++i) {
      FMT_FORTRAN_MOD::FMT_AJOUTER_F(texte, POINTSTOVORONOI[2 * std::size_t(i)], 15, 8);
      texte += ' ';
      FMT_FORTRAN_MOD::FMT_AJOUTER_E(texte, POINTSTOVORONOI[2 * std::size_t(i) + 1], 15, 8);
      texte += '\n';
    }
    f << texte;
    f.close();
    if (!f) {
      ier = EIO;
      return LOC_MESSAGE(message, std::strerror(ier));
    }
  }
  // qvoronoi reads and writes the exchange files itself (TI, TO): no shell.
  const std::string chemin = programme.empty() ? LOC_PROGRAMME_QVORONOI() : programme;
  if (!LOC_EXECUTABLE(chemin)) return void(ier = FM_SANS_VORONOI);
  int etat = 0;
  const int e = QOR_LANCER_PROGRAMME(
      chemin, {"R0", "C-1.1e-7", "o", "Fv", "TI", FICHIER_SITES, "TO", FICHIER_DIAGRAMME}, "", etat);
  if (e != 0) {
    ier = e;
    return LOC_MESSAGE(message, std::strerror(e));
  }
  const int sortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : 1;
  if (sortie > 0) return void(ier = sortie);
  std::ifstream f(FICHIER_DIAGRAMME);
  if (!f) {
    ier = errno != 0 ? errno : ENOENT;
    return LOC_MESSAGE(message, std::strerror(ier));
  }
  try {
    if (LOC_LIRE_DIAGRAMME(f, n, v)) return;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  v = EchangeVoronoi{};
  ier = FM_INDEX;
  LOC_MESSAGE(message, TEXTE_PAS_VORONOI);
}

// ---- generators ---------------------------------------------------------------------------

void FEU_MAILLAGE_POUTRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                           std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  // Truncated quotients: the cells are a little larger than h unless h divides the size.
  const std::int32_t ny = std::int32_t(W / h), nz = std::int32_t(T / h);
  const double dy = W / ny, dz = T / nz;
  m.NBPOINTS = ny * nz;
  m.NBMAILLES = ny * nz;
  m.NBFACETSTOTAL = ny * (nz + 1) + nz * (ny + 1);
  m.NBPTCOORD = (ny + 1) * (nz + 1);
  if (!LOC_PLACE(m, ier, message)) return;
  const auto c = [ny](std::int32_t i, std::int32_t j) { return i + (j - 1) * ny; };
  const auto p = [ny](std::int32_t a, std::int32_t b) { return a + (b - 1) * (ny + 1); };
  const auto niveau = [ny](std::int32_t i, std::int32_t b) { return i + (b - 1) * ny; };
  const auto colonne = [ny, nz](std::int32_t a, std::int32_t j) { return ny * (nz + 1) + (j - 1) * (ny + 1) + a; };
  for (std::int32_t i = 1; i <= ny; ++i)
    for (std::int32_t j = 1; j <= nz; ++j) {
      const double y0 = (i - 1) * dy - W / 2, y1 = y0 + dy, z0 = (j - 1) * dz - T / 2, z1 = z0 + dz;
      const std::int32_t k = c(i, j);
      m.point(1, k) = (y0 + y1) / 2, m.point(2, k) = (z0 + z1) / 2;
      m.IDPOINT[std::size_t(k - 1)] = k;
      m.IDSEC[std::size_t(k - 1)] = k;
      m.NBFACETS[std::size_t(k - 1)] = 4;
      m.facette(1, k) = niveau(i, j);
      m.facette(2, k) = colonne(i + 1, j);
      m.facette(3, k) = -niveau(i, j + 1);
      m.facette(4, k) = -colonne(i, j);
      LOC_PROPRIETES_RECTANGLE(m, k, y0, y1, z0, z1);
      // Lower level facet: the z- face (exposure 3) or between rows.
      if (j == 1)
        LOC_FACETTE(m, niveau(i, j), dy, dz / 2, dz / 2, k, 3, 0, p(i, j), p(i + 1, j));
      else
        LOC_FACETTE(m, niveau(i, j), dy, dz / 2, dz / 2, k, 0, c(i, j - 1), p(i, j), p(i + 1, j));
      // Right column facet: the y+ face (exposure 2) or between columns.
      if (i == ny)
        LOC_FACETTE(m, colonne(i + 1, j), dz, dy / 2, dy / 2, k, 2, 0, p(i + 1, j), p(i + 1, j + 1));
      else
        LOC_FACETTE(m, colonne(i + 1, j), dz, dy / 2, dy / 2, k, 0, c(i + 1, j), p(i + 1, j), p(i + 1, j + 1));
      if (j == nz) LOC_FACETTE(m, niveau(i, nz + 1), dy, dz / 2, dz / 2, 0, 4, k, p(i, nz + 1), p(i + 1, nz + 1));
      if (i == 1) LOC_FACETTE(m, colonne(1, j), dz, dy / 2, dy / 2, 0, 1, k, p(1, j), p(1, j + 1));
      m.sommet(1, p(i, j)) = y0, m.sommet(2, p(i, j)) = z0;
      m.sommet(1, p(i + 1, j)) = y1, m.sommet(2, p(i + 1, j)) = z0;
      m.sommet(1, p(i, j + 1)) = y0, m.sommet(2, p(i, j + 1)) = z1;
      m.sommet(1, p(i + 1, j + 1)) = y1, m.sommet(2, p(i + 1, j + 1)) = z1;
    }
  LOC_FIXER_CDG(m, ier, message);
}

void FEU_MAILLAGE_DALLE2D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                          std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const std::int32_t n = std::int32_t(T / h);
  const double dt = T / n;
  const double zmin = -W / 2, zmax = W - W / 2;
  m.NBPOINTS = n;
  m.NBMAILLES = n;
  m.NBFACETSTOTAL = 3 * n + 1;
  m.NBPTCOORD = 2 * n + 2;
  if (!LOC_PLACE(m, ier, message)) return;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double y0 = (k - 1) * dt - T / 2, y1 = y0 + dt;
    m.point(1, k) = (y0 + y1) / 2, m.point(2, k) = (zmin + zmax) / 2;
    m.IDPOINT[std::size_t(k - 1)] = k;
    m.IDSEC[std::size_t(k - 1)] = k;
    m.NBFACETS[std::size_t(k - 1)] = 4;
    m.facette(1, k) = -(3 * k - 2);
    m.facette(2, k) = -(3 * k - 1);
    m.facette(3, k) = 3 * k + 1;
    m.facette(4, k) = -3 * k;
    const double dy2 = y1 * y1 - y0 * y0, dz2 = zmax * zmax - zmin * zmin;
    m.geom(1, k) = dt * W;
    m.geom(2, k) = (W * 0.5) * dy2;
    m.geom(3, k) = (dt * 0.5) * dz2;
    m.geom(4, k) = (y1 * y1 * y1 - y0 * y0 * y0) * (W * 0.3333333333333333);
    m.geom(5, k) = (zmax * zmax * zmax + (W / 2) * (W / 2) * (W / 2)) * dt * 0.3333333333333333;
    m.geom(6, k) = dy2 * 0.25 * dz2;
    // The level facet under the layer, its two sides (no exchange), its corners.
    LOC_FACETTE(m, 3 * k - 2, W, dt / 2, dt / 2, k, 0, k - 1, 2 * k - 1, 2 * k);
    LOC_FACETTE(m, 3 * k - 1, dt, W / 2, 0.0, k, -1, 0, 2 * k, 2 * k + 2);
    LOC_FACETTE(m, 3 * k, dt, W / 2, 0.0, k, -1, 0, 2 * k + 1, 2 * k - 1);
    m.sommet(1, 2 * k - 1) = y0, m.sommet(2, 2 * k - 1) = zmin;
    m.sommet(1, 2 * k) = y0, m.sommet(2, 2 * k) = zmax;
  }
  // The lower face (exposure 1) and the upper face (exposure 2).
  LOC_FACETTE(m, 1, W, dt / 2, dt / 2, 1, 1, 0, 1, 2);
  LOC_FACETTE(m, 3 * n + 1, W, dt / 2, 0.0, 0, 2, n, 2 * n + 1, 2 * n + 2);
  m.sommet(1, 2 * n + 1) = n * dt - T / 2, m.sommet(2, 2 * n + 1) = zmin;
  m.sommet(1, 2 * n + 2) = n * dt - T / 2, m.sommet(2, 2 * n + 2) = zmax;
  LOC_FIXER_CDG(m, ier, message);
}

}  // namespace FEU_MAILLAGE_MOD
