// FEU_MAILLAGE_MOD: the cell mesh of a fire section (see the header).
#include "FEU/FEU_MAILLAGE_MOD.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

#include "Base/TEXTE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_VTK_ECRITURE_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "autres/UNITES_MOD.hpp"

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
  // nv, the region count (one per site written: another count is another
  // diagram, an old one perhaps), 1.
  if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() < 2 || nombres[0] < 1 ||
      nombres[1] != N)
    return false;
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

namespace {
// Whether `v` holds one value per cell; else FM_INDEX and the message naming it.
bool LOC_UNE_PAR_MAILLE(const FEU_MAILLAGE_TYPE& m, std::span<const double> v, std::string_view nom, int& ier,
                        std::span<char> message) {
  ier = FM_OK;
  if (v.size() == std::size_t(std::max(m.NBMAILLES, 0))) return true;
  ier = FM_INDEX;
  LOC_MESSAGE(message,
              std::string("FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, ").append(nom));
  return false;
}
}  // namespace

void FEU_MAILLAGE_GET_NM(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> SIGMA, double (&efforts)[3],
                         int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  if (!LOC_UNE_PAR_MAILLE(m, SIGMA, "sigma", ier, message)) return;
  double s1 = 0.0, s2 = 0.0, s3 = 0.0;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    const double s = SIGMA[std::size_t(i - 1)];
    s1 += s * m.geom(1, i), s2 += s * m.geom(2, i), s3 += s * m.geom(3, i);
  }
  efforts[0] = s1, efforts[1] = s2 - s1 * m.CDG[0], efforts[2] = s3 - s1 * m.CDG[1];
}

void FEU_MAILLAGE_GET_SECANTSTIFFNESSEB(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNGX,
                                        double (&raideurs)[6], int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  if (!LOC_UNE_PAR_MAILLE(m, YOUNGX, "youngx", ier, message)) return;
  double S[6] = {};
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    const double e = YOUNGX[std::size_t(i - 1)];
    for (int k = 0; k < 6; ++k) S[k] += e * m.geom(k + 1, i);
  }
  const double yG = m.CDG[0], zG = m.CDG[1];
  raideurs[0] = S[0];
  raideurs[1] = S[1] - S[0] * yG;
  raideurs[2] = S[2] - S[0] * zG;
  raideurs[3] = S[3] - 2.0 * yG * S[1] + yG * yG * S[0];
  raideurs[4] = S[4] - 2.0 * zG * S[2] + zG * zG * S[0];
  raideurs[5] = S[5] - yG * S[2] - zG * S[1] + yG * zG * S[0];
}

// ---- section constants -------------------------------------------------------------------

namespace {

// A failed step of the matrix service: its status and text.
void LOC_ECHEC_MATRICE(int st, const std::string& texte, int& ier, std::span<char> message) {
  ier = st;
  LOC_MESSAGE(message, texte);
}

// The conductance of the interior facet f: the two half-distances in series.
double LOC_CONDUCTANCE(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::int32_t f) {
  const double ka = k[std::size_t(m.cote(1, f) - 1)], kb = k[std::size_t(m.cote(3, f) - 1)];
  return (ka * kb) / (kb * m.distance(1, f) + ka * m.distance(3, f)) * m.FACET_S_ENCHANGE[std::size_t(f - 1)];
}

// One steady diffusion problem of a mesh: its conductivity and source per
// cell, whether the outline lets nothing through (Neumann) or holds 0
// (Dirichlet), and the field found (one value per cell).
struct ProblemeDiffusion {
  bool neumann = false;
  std::vector<double> CONDUCT, SOURCE, PHI;
};

// Assembles the finite-volume diffusion: with `neumann` cell 1 is held at 0
// and left out (cell i has row i - 1), the outline lets nothing through;
// otherwise the outline holds 0. A gets the matrix, rhs the sources.
void LOC_ASSEMBLER_DIFFUSION(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::span<const double> source,
                             bool neumann, QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_HANDLE& A, std::vector<double>& rhs,
                             int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::int32_t N = std::max(m.NBMAILLES, 0), d0 = neumann ? 1 : 0, n = std::max(N - d0, 0);
  std::int64_t nnz = 0;
  for (std::int32_t i = 1 + d0; i <= N; ++i) {
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j)
      if (m.cote(2, std::abs(m.facette(j, i))) == 0) ++nnz;
    ++nnz;
  }
  std::string texte;
  int st = 0;
  QRN_NOYAU_COMPATIBILITE::MAT_SPARSE(A, n, st, texte);
  if (st == 0) QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_PREALLOCATE(A, std::int32_t(nnz), st, texte);
  if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
  try {
    rhs.assign(std::size_t(n), 0.0);
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  for (std::int32_t i = 1 + d0; i <= N; ++i) {
    double d = 0.0;
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j) {
      const std::int32_t f = std::abs(m.facette(j, i));
      if (m.cote(2, f) != 0) {
        if (!neumann) d += k[std::size_t(i - 1)] * m.FACET_S_ENCHANGE[std::size_t(f - 1)] / m.distance(1, f);
        continue;
      }
      const double T = LOC_CONDUCTANCE(m, k, f);
      d += T;
      const std::int32_t c = m.cote(1, f) == i ? m.cote(3, f) : m.cote(1, f);
      if (neumann && c == 1) continue;
      QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_SETVALUE(A, i - d0, c - d0, -T, 0, st, texte);
      if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
    }
    QRN_NOYAU_COMPATIBILITE::MAT_SPARSE_SETVALUE(A, i - d0, i - d0, d, 0, st, texte);
    if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
    rhs[std::size_t(i - 1 - d0)] = source[std::size_t(i - 1)] * m.geom(1, i);
  }
}

// Solves the problems given with one start of the solver program of
// `repertoire` ("" for the program's own directory). A problem whose
// conductivities, sources and boundary are those of an earlier one of the
// list takes its field without a solve of its own. PHI of each problem
// (one value per cell) changes only on success. No solver program:
// FM_SANS_SOLVEUR and the message gives where it was looked for.
void LOC_RESOUDRE_DIFFUSIONS(const FEU_MAILLAGE_TYPE& m, std::span<ProblemeDiffusion* const> problemes, int& ier,
                             std::span<char> message, const std::string& repertoire) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  ier = FM_OK;
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t nb = problemes.size();
  std::vector<std::size_t> modele(nb);  // the problem whose field each one takes
  std::vector<QRN::MAT_SPARSE_HANDLE> A(nb);
  std::vector<std::vector<double>> rhs(nb), x(nb);
  std::vector<QRN::MAT_SPARSE_SYSTEME> systemes;
  for (std::size_t p = 0; p < nb; ++p) {
    const ProblemeDiffusion& q = *problemes[p];
    modele[p] = p;
    for (std::size_t r = 0; r < p; ++r) {
      const ProblemeDiffusion& o = *problemes[r];
      if (modele[r] == r && o.neumann == q.neumann && o.CONDUCT == q.CONDUCT && o.SOURCE == q.SOURCE) {
        modele[p] = r;
        break;
      }
    }
    if (modele[p] != p) continue;
    LOC_ASSEMBLER_DIFFUSION(m, q.CONDUCT, q.SOURCE, q.neumann, A[p], rhs[p], ier, message);
    if (ier != FM_OK) return;
    try {
      x[p].assign(rhs[p].size(), 0.0);
    } catch (const std::bad_alloc&) {
      return LOC_MANQUE(ier, message);
    }
    // A Neumann mesh of one cell leaves nothing to solve.
    if (!rhs[p].empty()) systemes.push_back({&A[p], rhs[p], x[p]});
  }
  if (!systemes.empty()) {
    const std::string programme = repertoire.empty() ? QOR_CHN_MOD::QOR_CHN_ADREXE() : repertoire;
    std::string texte;
    int st = 0;
    QRN::MAT_SPARSE_RESOUDRE_PLUSIEURS(systemes, programme, st, texte);
    if (st == QRN::MAT_SPARSE_ERR_SANS_PROGRAMME) st = FM_SANS_SOLVEUR;
    if (st > 0) return LOC_ECHEC_MATRICE(st, texte, ier, message);
  }
  for (std::size_t p = 0; p < nb; ++p) {
    ProblemeDiffusion& q = *problemes[p];
    const std::vector<double>& sol = x[modele[p]];
    const std::size_t d0 = q.neumann ? 1 : 0;
    q.PHI.assign(std::size_t(N), 0.0);
    std::copy(sol.begin(), sol.end(), q.PHI.begin() + std::ptrdiff_t(std::min(d0, q.PHI.size())));
  }
}

// One problem: PHI (one value per cell) changes only on success.
void LOC_DIFFUSION(const FEU_MAILLAGE_TYPE& m, std::span<const double> k, std::span<const double> source,
                   std::span<double> PHI, bool neumann, int& ier, std::span<char> message,
                   const std::string& repertoire) {
  ProblemeDiffusion p{neumann, {k.begin(), k.end()}, {source.begin(), source.end()}, {}};
  ProblemeDiffusion* const liste[] = {&p};
  LOC_RESOUDRE_DIFFUSIONS(m, liste, ier, message, repertoire);
  if (ier != FM_OK) return;
  const std::size_t d0 = neumann ? 1 : 0;
  // The Neumann problem holds cell 1 at 0; a Dirichlet one sets every cell.
  std::copy(p.PHI.begin() + std::ptrdiff_t(std::min(d0, p.PHI.size())), p.PHI.end(),
            PHI.begin() + std::ptrdiff_t(std::min(d0, PHI.size())));
  if (neumann && !PHI.empty()) PHI[0] = 0.0;
}

// Step 9 of one end: the shear stiffnesses along y' and z', the shear centre
// and the polar moment about it.
struct Cisaillement {
  double GA[2] = {0, 0}, ey = 0, ez = 0, IP = 0;
};

}  // namespace

void FEU_MAILLAGE_SIGNATURE(const FEU_MAILLAGE_TYPE& MAILLAGE, std::vector<double>& signature) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  signature.clear();
  signature.insert(signature.end(), {double(m.NBMAILLES), double(m.NBFACETSTOTAL), double(m.NBPTCOORD), m.CDG[0],
                                     m.CDG[1]});
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    for (int r = 1; r <= 6; ++r) signature.push_back(m.geom(r, c));
    const int nf = m.NBFACETS[std::size_t(c - 1)];
    signature.push_back(nf);
    for (int j = 1; j <= nf; ++j) signature.push_back(m.facette(j, c));
  }
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    for (int r = 1; r <= 3; ++r) signature.insert(signature.end(), {double(m.cote(r, f)), m.distance(r, f)});
    signature.insert(signature.end(), {m.FACET_S_ENCHANGE[std::size_t(f - 1)], double(m.extremite(1, f)),
                                       double(m.extremite(2, f))});
  }
  for (std::int32_t p = 1; p <= m.NBPTCOORD; ++p) signature.insert(signature.end(), {m.sommet(1, p), m.sommet(2, p)});
}

double LOC_MOYENNE_LOG(double x0, double xL) {
  if (0.001 * (x0 + xL) > std::abs(x0 - xL)) return (x0 + xL) / 2.0;
  return (xL - x0) / (std::log(xL) - std::log(x0));
}

void LOC_DIRICHLET_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                             std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                             std::span<char> message, const std::string& repertoire) {
  LOC_DIFFUSION(MAILLAGE, CONDUCT, SOURCE, PHI, false, ier, message, repertoire);
}

void LOC_NEUMANN_DIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                           std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                           std::span<char> message, const std::string& repertoire) {
  LOC_DIFFUSION(MAILLAGE, CONDUCT, SOURCE, PHI, true, ier, message, repertoire);
}

void LOC_CIRCULATION(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT, std::span<const double> PHI,
                     double& CIRC_R2, double& CIRC_Y, double& CIRC_Z, int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  CIRC_R2 = CIRC_Y = CIRC_Z = 0.0;
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    if (CONDUCT[std::size_t(c - 1)] == 0.0) continue;
    const double w = CONDUCT[std::size_t(c - 1)] * PHI[std::size_t(c - 1)];
    for (int j = 1; j <= m.NBFACETS[std::size_t(c - 1)]; ++j) {
      const std::int32_t s = m.facette(j, c), f = std::abs(s);
      if (m.cote(2, f) == 0 && CONDUCT[std::size_t(m.cote(s < 0 ? 1 : 3, f) - 1)] != 0.0) continue;
      const std::int32_t a = m.extremite(s < 0 ? 2 : 1, f), b = m.extremite(s < 0 ? 1 : 2, f);
      const double ya = m.sommet(1, a), za = m.sommet(2, a), yb = m.sommet(1, b), zb = m.sommet(2, b);
      CIRC_R2 -= (ya * ya + za * za) * w, CIRC_Y -= ya * w, CIRC_Z -= za * w;
      CIRC_R2 += (yb * yb + zb * zb) * w, CIRC_Y += yb * w, CIRC_Z += zb * w;
    }
  }
}

namespace {

// The two ends of a bar (0 the origin, 1 the far end) as the shear and
// torsion problems start from them: the moduli per cell (E Young's, G
// shear), the moduli-weighted centroid (yG, zG) and the principal inertias
// Ia and Ib of each end, at the principal angle of cosine c and sine s.
struct ExtremitesSection {
  std::span<const double> E[2], G[2];
  double yG[2] = {0, 0}, zG[2] = {0, 0}, Ia[2] = {0, 0}, Ib[2] = {0, 0};
  double c = 1, s = 0;
};

// The six boundary problems of the two ends: shear along y' and z'
// (Neumann), torsion (Dirichlet); a shear case whose sources are all 0 has
// no field to solve for.
struct ProblemesSection {
  ProblemeDiffusion cisaillement[2][2], torsion[2];
  bool avec_source[2][2] = {{false, false}, {false, false}};
};

// From the sums S_k = sum_i E_i g_k(i) of the six cell integrals g (area,
// first and second moments) at each end: EA, the centroids, the common
// principal angle of the summed inertias (0 when their product term is
// negligible: below 1e-8 in single precision), EIZ and EIY the
// logarithmic means of the ends' principal inertias. `rigide` false when an
// end's weighted area is not positive (nothing set). Status FM_INDEX with
// the message for a principal inertia not positive at an end.
void LOC_RAIDEURS_FLEXION(const FEU_MAILLAGE_TYPE& m, ExtremitesSection& X, SECTION_STIFFNESS& r, bool& rigide,
                          int& ier, std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  double S[2][6] = {};
  for (int e = 0; e < 2; ++e)
    for (std::int32_t i = 1; i <= N; ++i)
      for (int k = 0; k < 6; ++k) S[e][k] += X.E[e][std::size_t(i - 1)] * m.geom(k + 1, i);
  rigide = S[0][0] > 0.0 && S[1][0] > 0.0;
  if (!rigide) return;
  r.EA = LOC_MOYENNE_LOG(S[0][0], S[1][0]);
  double Kyy[2], Kzz[2], Kyz[2];
  double* yG = X.yG;
  double* zG = X.zG;
  for (int e = 0; e < 2; ++e) {
    const double* s = S[e];
    yG[e] = s[1] / s[0], zG[e] = s[2] / s[0];
    Kyy[e] = s[3] - 2.0 * yG[e] * s[1] + yG[e] * yG[e] * s[0];
    Kzz[e] = s[4] - 2.0 * zG[e] * s[2] + zG[e] * zG[e] * s[0];
    Kyz[e] = s[5] - yG[e] * s[2] + zG[e] * (yG[e] * s[0] - s[1]);
  }
  r.YG0 = yG[0], r.ZG0 = zG[0], r.YGL = yG[1], r.ZGL = zG[1];
  const double Tyy = Kyy[0] + Kyy[1], Tzz = Kzz[0] + Kzz[1], Tyz = Kyz[0] + Kyz[1];
  r.ALPHA = Tyz * Tyz > double(1e-8f) * (Tyy * Tyy + Tzz * Tzz) ? 0.5 * std::atan2(Tyz, 0.5 * (Tyy - Tzz)) : 0.0;
  const double c = std::cos(r.ALPHA), s = std::sin(r.ALPHA);
  X.c = c, X.s = s;
  for (int e = 0; e < 2; ++e) {
    X.Ia[e] = Kyy[e] * c * c + 2.0 * Kyz[e] * s * c + Kzz[e] * s * s;
    X.Ib[e] = Kyy[e] * s * s - 2.0 * Kyz[e] * s * c + Kzz[e] * c * c;
  }
  if (X.Ia[0] <= 0.0 || X.Ib[0] <= 0.0 || X.Ia[1] <= 0.0 || X.Ib[1] <= 0.0) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, inertie principale n\xE9gative ou nulle en d\xE9" "but ou en fin de poutre.");
    return;
  }
  r.EIZ = LOC_MOYENNE_LOG(X.Ia[0], X.Ia[1]);
  r.EIY = LOC_MOYENNE_LOG(X.Ib[0], X.Ib[1]);
}

// The problems of each end: shear along y' (z'), conductivity 2 G, source
// E times the principal distance from the centroid over Ia (Ib); torsion,
// source 2, conductivity 1/G, a G below 1e-6 of the end's largest (in
// single precision at the origin) taken at that floor. Status FM_MEMOIRE
// when memory runs short.
void LOC_POSER_PROBLEMES(const FEU_MAILLAGE_TYPE& m, const ExtremitesSection& X, ProblemesSection& P, int& ier,
                         std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t n = std::size_t(N);
  const double c = X.c, s = X.s;
  try {
    for (int e = 0; e < 2; ++e) {
      for (int cas = 0; cas < 2; ++cas) {
        ProblemeDiffusion& q = P.cisaillement[e][cas];
        q.neumann = true;
        q.CONDUCT.assign(n, 0.0), q.SOURCE.assign(n, 0.0);
        for (std::int32_t i = 1; i <= N; ++i) {
          const std::size_t k = std::size_t(i - 1);
          const double dy = m.geom(2, i) / m.geom(1, i) - X.yG[e], dz = m.geom(3, i) / m.geom(1, i) - X.zG[e];
          q.CONDUCT[k] = 2.0 * X.G[e][k];
          q.SOURCE[k] =
              cas == 0 ? X.E[e][k] * (dy * c + dz * s) / X.Ia[e] : X.E[e][k] * (dz * c - dy * s) / X.Ib[e];
          P.avec_source[e][cas] = P.avec_source[e][cas] || q.SOURCE[k] != 0.0;
        }
      }
      ProblemeDiffusion& t = P.torsion[e];
      t.SOURCE.assign(n, 2.0), t.CONDUCT.assign(n, 0.0);
      const double plus_grand = N > 0 ? *std::max_element(X.G[e].begin(), X.G[e].end()) : 0.0;
      const double seuil = (e == 0 ? double(1e-6f) : 1e-6) * plus_grand;
      for (std::size_t k = 0; k < n; ++k) t.CONDUCT[k] = X.G[e][k] >= seuil ? 1.0 / X.G[e][k] : 1.0 / seuil;
    }
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
}

// Each end's shear stiffnesses GA = 1 / (2 W), W the work of the field
// under its sources (a z' case without sources: 1e15), its shear centre
// from the circulations of the two fields (the centroid when they are
// parallel) and the polar inertia about it. Status: the circulation's.
void LOC_CISAILLEMENT(const FEU_MAILLAGE_TYPE& m, const ExtremitesSection& X, ProblemesSection& P,
                      Cisaillement (&fin)[2], int& ier, std::span<char> message) {
  const std::int32_t N = std::max(m.NBMAILLES, 0);
  const std::size_t n = std::size_t(N);
  for (int e = 0; e < 2; ++e) {
    double R[2], Y[2], Z[2];
    for (int cas = 0; cas < 2; ++cas) {
      ProblemeDiffusion& q = P.cisaillement[e][cas];
      if (q.PHI.size() != n) q.PHI.assign(n, 0.0);  // a case without source: no field
      double W = 0.0;
      for (std::int32_t i = 1; i <= N; ++i) {
        const std::size_t k = std::size_t(i - 1);
        if (q.CONDUCT[k] > 0.0) W += q.PHI[k] * q.SOURCE[k] * m.geom(1, i);
      }
      fin[e].GA[cas] = cas == 1 && W == 0.0 ? 1e15 : 0.5 / W;
      LOC_CIRCULATION(m, q.CONDUCT, q.PHI, R[cas], Y[cas], Z[cas], ier, message);
      if (ier > 0) return;
    }
    const double D = Y[0] * Z[1] - Z[0] * Y[1];
    double yC = X.yG[e], zC = X.zG[e];
    if (D != 0.0) yC = 0.5 * (Z[1] * R[0] - Z[0] * R[1]) / D, zC = 0.5 * (Y[0] * R[1] - Y[1] * R[0]) / D;
    double IP = 0.0;
    for (std::int32_t i = 1; i <= N; ++i)
      IP += m.geom(1, i) * (yC * yC + zC * zC) - 2.0 * yC * m.geom(2, i) - 2.0 * zC * m.geom(3, i) + m.geom(4, i) +
            m.geom(5, i);
    fin[e].IP = IP, fin[e].ey = yC - X.yG[e], fin[e].ez = zC - X.zG[e];
  }
}

// The torsion stiffness of one end: GJ = 2 sum phi_i A_i, a corner cell
// (two outline facets or more) counting a third less.
double LOC_TORSION(const FEU_MAILLAGE_TYPE& m, const std::vector<double>& PHI) {
  double tout = 0.0, coins = 0.0;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    int bord = 0;
    for (int j = 1; j <= m.NBFACETS[std::size_t(i - 1)]; ++j)
      if (m.cote(2, std::abs(m.facette(j, i))) != 0) ++bord;
    const double v = PHI[std::size_t(i - 1)] * m.geom(1, i);
    tout += v;
    if (bord >= 2) coins += v;
  }
  return 2.0 * (tout - coins / 3.0);
}

}  // namespace

void FEU_MAILLAGE_GET_SECANTSTIFFNESS(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> YOUNG0,
                                      std::span<const double> YOUNGL, std::span<const double> MU0,
                                      std::span<const double> MUL, std::span<double> SIGMA_T,
                                      SECTION_STIFFNESS& r, int& ier, std::span<char> message,
                                      const std::string& repertoire) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  ier = FM_OK;
  if (YOUNG0.size() != n) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, young0");
  }
  if (YOUNGL.size() != n) {
    ier = FM_INDEX;
    LOC_MESSAGE(message, "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, youngL");
  }
  if (ier != FM_OK) return;
  ExtremitesSection X{.E = {YOUNG0, YOUNGL}, .G = {MU0, MUL}};
  bool rigide = false;
  LOC_RAIDEURS_FLEXION(m, X, r, rigide, ier, message);
  if (!rigide) {
    r = SECTION_STIFFNESS{};
    std::fill(SIGMA_T.begin(), SIGMA_T.end(), 0.0);
    return;
  }
  if (ier != FM_OK) return;
  if (MU0.size() != n || MUL.size() != n || SIGMA_T.size() != 4 * n) return;

  // The six problems set up first and solved together with one start of the
  // solver program; the ends of a bar of one modulus share their problems.
  ProblemesSection P;
  LOC_POSER_PROBLEMES(m, X, P, ier, message);
  if (ier != FM_OK) return;
  std::vector<ProblemeDiffusion*> a_resoudre;
  for (int e = 0; e < 2; ++e) {
    for (int cas = 0; cas < 2; ++cas)
      if (cas == 0 || P.avec_source[e][cas]) a_resoudre.push_back(&P.cisaillement[e][cas]);
    a_resoudre.push_back(&P.torsion[e]);
  }
  LOC_RESOUDRE_DIFFUSIONS(m, a_resoudre, ier, message, repertoire);
  if (ier > 0) return;

  Cisaillement fin[2];
  LOC_CISAILLEMENT(m, X, P, fin, ier, message);
  if (ier > 0) return;
  r.GAY = std::min(fin[0].GA[0], fin[1].GA[0]);
  r.GAZ = std::min(fin[0].GA[1], fin[1].GA[1]);
  // The torsion of the weaker end (the far end when either is not a number).
  const double GJ[2] = {LOC_TORSION(m, P.torsion[0].PHI), LOC_TORSION(m, P.torsion[1].PHI)};
  const int e = (GJ[1] < GJ[0] || std::isnan(GJ[0]) || std::isnan(GJ[1])) ? 1 : 0;
  r.GJ = GJ[e];
  r.IPC = fin[e].IP;
  r.ECY = X.c * fin[e].ey + X.s * fin[e].ez;
  r.ECZ = X.c * fin[e].ez - X.s * fin[e].ey;
}

// ---- the Voronoi exchange ------------------------------------------------------------------

namespace {

// The places where the qvoronoi program is looked for, in their order: the
// command of qor.par (when it gives one), beside the program, each folder of
// PATH.
std::vector<std::string> LOC_LIEUX_QVORONOI() {
  std::vector<std::string> lieux;
  if (!QOR_PARAMETRES_MOD::CMD_QVORONOI.empty()) lieux.push_back(QOR_PARAMETRES_MOD::CMD_QVORONOI);
  const std::string livre = QOR_CHN_MOD::QOR_CHN_ADREXE();
  if (!livre.empty())
    lieux.push_back((std::filesystem::path(livre) / "ressources" / "qhull-2020.2" / "bin" / "qvoronoi").string());
  const char* path = std::getenv("PATH");
  std::istringstream reps(path ? path : "");
  for (std::string rep; std::getline(reps, rep, ':');)
    if (!rep.empty()) lieux.push_back((std::filesystem::path(rep) / "qvoronoi").string());
  return lieux;
}

}  // namespace

std::string LOC_PROGRAMME_QVORONOI() {
  for (const std::string& chemin : LOC_LIEUX_QVORONOI())
    if (QOR_PROGRAMME_EXECUTABLE(chemin)) return chemin;
  return {};
}

void LOC_ECHANGE_VORONOI(std::span<const double> POINTSTOVORONOI, std::int32_t N, EchangeVoronoi& v, int& ier,
                         std::span<char> message, const std::string& programme) {
  ier = FM_OK;
  v = EchangeVoronoi{};
  const std::int32_t n = std::clamp<std::int32_t>(N, 0, std::int32_t(POINTSTOVORONOI.size() / 2));
  const std::string chemin = programme.empty() ? LOC_PROGRAMME_QVORONOI() : programme;
  if (!QOR_PROGRAMME_EXECUTABLE(chemin)) {
    // Where it was looked for, for the message that says it is missing.
    std::string lieux;
    for (const std::string& l : programme.empty() ? LOC_LIEUX_QVORONOI() : std::vector<std::string>{programme})
      lieux += (lieux.empty() ? "" : ", ") + l;
    LOC_MESSAGE(message, TEXTE_MOD::UTF8_VERS_CP1252(lieux));
    return void(ier = FM_SANS_VORONOI);
  }
  // The exchange files of this call only, in a folder of their own that goes
  // with them.
  const QOR_REPERTOIRE_ECHANGE dossier;
  if (dossier.erreur() != 0) {
    ier = dossier.erreur();
    return LOC_MESSAGE(message, std::strerror(ier));
  }
  const std::string sites = dossier.fichier(FICHIER_SITES), diagramme = dossier.fichier(FICHIER_DIAGRAMME);
  // The sites: the dimension, the count on six digits, then y (F15.8) and z (E15.8).
  {
    std::ofstream f(sites, std::ios::trunc);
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
  int etat = 0;
  const int e = QOR_LANCER_PROGRAMME(chemin, {"R0", "C-1.1e-7", "o", "Fv", "TI", sites, "TO", diagramme}, "", etat);
  if (e != 0) {
    ier = e;
    return LOC_MESSAGE(message, std::strerror(e));
  }
  const int sortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : 1;
  if (sortie > 0) return void(ier = sortie);
  std::ifstream f(diagramme);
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

void FEU_MAILLAGE_QUART_DE_TOUR(FEU_MAILLAGE_TYPE& MAILLAGE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const auto tourner = [](double& y, double& z) {
    const double y0 = y;
    y = z;
    z = -y0;
  };
  for (std::int32_t c = 1; c <= m.NBPOINTS; ++c) tourner(m.point(1, c), m.point(2, c));
  for (std::int32_t p = 1; p <= m.NBPTCOORD; ++p) tourner(m.sommet(1, p), m.sommet(2, p));
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    // integrals of y, z, y2, z2, yz: y' = z, z' = -y
    const double Sy = m.geom(2, c), Sz = m.geom(3, c), Syy = m.geom(4, c), Szz = m.geom(5, c);
    m.geom(2, c) = Sz;
    m.geom(3, c) = -Sy;
    m.geom(4, c) = Szz;
    m.geom(5, c) = Syy;
    m.geom(6, c) = -m.geom(6, c);
  }
  tourner(m.CDG[0], m.CDG[1]);
}

std::int64_t FEU_MAILLAGE_NB_PAS(double taille, double h) {
  // As the time-step counts: a quotient a rounding below a whole number keeps it.
  constexpr double JEU = 1.0e-9;
  if (!(taille > 0) || !(h > 0) || !std::isfinite(taille) || !std::isfinite(h)) return -1;
  const double q = taille / h * (1.0 + JEU);
  if (!(q < double(FEU_NB_MAILLES_MAX + 1))) return -1;
  return std::int64_t(q);
}

namespace {

// What the console says of a grid refused for its counts (-1: a size or the
// step not finite and positive, or a count beyond the limit).
std::string LOC_TEXTE_NB_MAILLES(std::int64_t ny, std::int64_t nz) {
  if (ny == 0 || nz == 0) return "section plus petite que le pas de maillage";
  if (ny < 0 || nz < 0) return "tailles ou pas de maillage non finis, nuls, negatifs ou trop de mailles";
  return "maillage de " + std::to_string(ny) + " x " + std::to_string(nz) + " mailles, au plus " +
         std::to_string(FEU_NB_MAILLES_MAX);
}

}  // namespace

void FEU_MAILLAGE_POUTRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                           std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  // The cells are a little larger than h unless h divides the size.
  const std::int64_t py = FEU_MAILLAGE_NB_PAS(W, h), pz = FEU_MAILLAGE_NB_PAS(T, h);
  if (py < 1 || pz < 1 || py * pz > FEU_NB_MAILLES_MAX) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, LOC_TEXTE_NB_MAILLES(py, pz));
  }
  const std::int32_t ny = std::int32_t(py), nz = std::int32_t(pz);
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
  const std::int64_t p = FEU_MAILLAGE_NB_PAS(T, h);
  if (p < 1 || !(W > 0) || !std::isfinite(W)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, p < 1 ? LOC_TEXTE_NB_MAILLES(p, 1) : "largeur de la dalle non finie ou non positive");
  }
  const std::int32_t n = std::int32_t(p);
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

// ---- perimeters ---------------------------------------------------------------------------

namespace FEU_MAILLAGE_MOD {

namespace {

// Point i (from 1) of a table of `lignes` rows.
struct Table {
  std::span<const double> v;
  int lignes;
  std::int32_t n() const { return std::int32_t(v.size() / std::size_t(lignes)); }
  double y(std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1)]; }
  double z(std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1) + 1]; }
  double c(int r, std::int32_t i) const { return v[std::size_t(lignes) * std::size_t(i - 1) + std::size_t(r - 1)]; }
  std::int32_t pred(std::int32_t i) const { return i == 1 ? n() : i - 1; }
  std::int32_t succ(std::int32_t i) const { return i == n() ? 1 : i + 1; }
};

// The points kept on the side c >= 0 of the axis c = 0 (c the row 1 or 2 of
// a table), with a point on the axis where a side crosses it.
std::vector<double> LOC_COUPER(const Table& t, int c, double eps) {
  std::vector<double> d;
  const int autre = 3 - c;
  auto ajouter = [&](double vc, double va) {
    double p[2];
    p[c - 1] = vc, p[autre - 1] = va;
    d.push_back(p[0]), d.push_back(p[1]);
  };
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    const double vi = t.c(c, i), ai = t.c(autre, i);
    if (vi < 0.0) continue;
    if (vi > eps && t.c(c, t.pred(i)) < -eps) ajouter(0.0, ai);
    ajouter(vi, ai);
    if (vi > eps && t.c(c, t.succ(i)) < -eps) ajouter(0.0, ai);
  }
  return d;
}

// Whether the table is its own mirror image under c -> -c (c the row 1 or
// 2), point for point: the partner of point 1, then every pair from there.
bool LOC_MIROIR(const Table& t, int c, double eps) {
  const int autre = 3 - c;
  const std::int32_t n = t.n();
  std::int32_t partenaire = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    if (std::fabs(t.c(c, i) + t.c(c, 1)) < eps && std::fabs(t.c(autre, 1) - t.c(autre, i)) < eps) partenaire = i;
  if (partenaire == 0) return false;
  bool symetrique = true;
  for (std::int32_t i = 1, j = partenaire; i <= n; ++i, j = j == 1 ? n : j - 1)
    if (std::fabs(t.c(c, i) + t.c(c, j)) > eps || std::fabs(t.c(autre, i) - t.c(autre, j)) > eps) symetrique = false;
  return symetrique;
}

}  // namespace

bool LOC_PERIMETRE_ESTDANSPERIMETRE(std::span<const double> perimetre, int lignes, double y, double z,
                                    double* angle) {
  const Table t{perimetre, lignes};
  double somme = 0.0;
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    const std::int32_t s = t.succ(i);
    const double ay = t.y(i) - y, az = t.z(i) - z, by = t.y(s) - y, bz = t.z(s) - z;
    if ((ay * ay + az * az) * (by * by + bz * bz) == 0.0) {
      if (angle) *angle = 0.0;
      return true;
    }
    somme += std::atan2(ay * bz - by * az, ay * by + az * bz);
  }
  if (angle) *angle = somme;
  // (2 pi)^2, to the single-precision 0.1.
  return std::fabs(somme * somme - 39.4784175141361) < double(0.1f);
}

void LOC_PERIMETRE_GETBOUNDINGBOX(std::span<const double> perimetre, int lignes, double& ymin, double& ymax,
                                  double& zmin, double& zmax) {
  const Table t{perimetre, lignes};
  ymin = 10, ymax = -10, zmin = 10, zmax = -10;
  for (std::int32_t i = 1; i <= t.n(); ++i) {
    if (ymin > ymax) ymin = ymax = t.y(i);
    if (zmin > zmax) zmin = zmax = t.z(i);
    ymin = std::min(ymin, t.y(i)), ymax = std::max(ymax, t.y(i));
    zmin = std::min(zmin, t.z(i)), zmax = std::max(zmax, t.z(i));
  }
}

void LOC_DETECTSYMMETRY(std::span<const double> PERIMETRE, bool& SYMETRIE_Y, bool& SYMETRIE_Z,
                        std::vector<double>& PERIMETRE_DECOUPE, int& ier, std::span<char> message) {
  ier = FM_OK;
  SYMETRIE_Y = SYMETRIE_Z = false;
  PERIMETRE_DECOUPE.clear();
  const Table p{PERIMETRE, 3};
  if (p.n() < 3) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "perimetre de moins de trois points");
  }
  const double eps = 1e-6 * std::hypot(p.y(2) - p.y(1), p.z(2) - p.z(1));
  try {
    std::vector<double> apres_y;
    SYMETRIE_Y = LOC_MIROIR(p, 1, eps);
    if (SYMETRIE_Y) {
      apres_y = LOC_COUPER(p, 1, eps);
    } else {
      for (std::int32_t i = 1; i <= p.n(); ++i) apres_y.push_back(p.y(i)), apres_y.push_back(p.z(i));
    }
    const Table h{apres_y, 2};
    SYMETRIE_Z = LOC_MIROIR(h, 2, eps);
    PERIMETRE_DECOUPE = SYMETRIE_Z ? LOC_COUPER(h, 2, eps) : apres_y;
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  // Counter-clockwise: the angle sum seen from an inside point drawn at random.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE_DECOUPE, 2, ymin, ymax, zmin, zmax);
  // A perimeter without inside would draw for ever: the draws are bounded.
  constexpr int TIRAGES_MAX = 100000;
  double somme = 0.0;
  bool dedans = false;
  for (int k = 0; k < TIRAGES_MAX && !(dedans && std::fabs(somme) > 0.1); ++k) {
    const double r1 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE(), r2 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE();
    dedans = LOC_PERIMETRE_ESTDANSPERIMETRE(PERIMETRE_DECOUPE, 2, ymin + r1 * (ymax - ymin),
                                            zmin + r2 * (zmax - zmin), &somme);
  }
  if (!(dedans && std::fabs(somme) > 0.1)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "perimetre sans interieur");
  }
  if (somme < 0.0) {
    const std::size_t m = PERIMETRE_DECOUPE.size() / 2;
    for (std::size_t k = 0; k < m / 2; ++k) {
      std::swap(PERIMETRE_DECOUPE[2 * k], PERIMETRE_DECOUPE[2 * (m - 1 - k)]);
      std::swap(PERIMETRE_DECOUPE[2 * k + 1], PERIMETRE_DECOUPE[2 * (m - 1 - k) + 1]);
    }
  }
}

// ---- building a polygon mesh -------------------------------------------------------------

namespace {

// One pass of the unfolding, mirroring coordinate c (1 y, 2 z).
bool LOC_DEPLIER(FEU_MAILLAGE_TYPE& m, int c, int& ier, std::span<char> message) {
  const std::int32_t C = m.NBMAILLES, P = m.NBPOINTS, F = m.NBFACETSTOTAL, V = m.NBPTCOORD;
  LOC_EXTENDPOINTS(m, 2 * P, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDMAILLES(m, 2 * C, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDFACETS(m, 2 * F, ier, message);
  if (ier > 0) return false;
  LOC_EXTENDPT(m, 2 * V, ier, message);
  if (ier > 0) return false;
  std::vector<std::int32_t> symmpt(std::size_t(V) + 1), symmfacet(std::size_t(F) + 1);
  double plus_grand = -std::numeric_limits<double>::infinity();
  for (std::int32_t i = 1; i <= V; ++i) plus_grand = std::max(plus_grand, m.sommet(c, i));
  const double tolerance = plus_grand * double(1e-5f);
  for (std::int32_t k = 1; k <= C; ++k) {
    const std::int32_t n = C + k;
    ++m.NBPOINTS, ++m.NBMAILLES;
    m.point(1, n) = m.point(1, k), m.point(2, n) = m.point(2, k);
    m.point(c, n) = -m.point(c, n);
    m.IDPOINT[std::size_t(n - 1)] = n;
    m.IDSEC[std::size_t(n - 1)] = m.IDSEC[std::size_t(k - 1)];
    m.NBFACETS[std::size_t(n - 1)] = m.NBFACETS[std::size_t(k - 1)];
  }
  for (std::int32_t i = 1; i <= V; ++i) {
    if (tolerance > m.sommet(c, i)) {
      symmpt[std::size_t(i)] = i;  // on the axis, kept where it is
      continue;
    }
    const std::int32_t v = ++m.NBPTCOORD;
    m.sommet(1, v) = m.sommet(1, i), m.sommet(2, v) = m.sommet(2, i);
    m.sommet(c, v) = -m.sommet(c, v);
    symmpt[std::size_t(i)] = v;
  }
  for (std::int32_t f = 1; f <= F; ++f) {
    const std::int32_t e1 = m.extremite(1, f), e2 = m.extremite(2, f);
    if (symmpt[std::size_t(e1)] == e1 && symmpt[std::size_t(e2)] == e2) {
      // On the axis: interior now, between its cell and the mirror cell.
      symmfacet[std::size_t(f)] = f;
      m.cote(3, f) = C + m.cote(1, f);
      m.cote(2, f) = 0;
      m.distance(3, f) = m.distance(1, f);
      continue;
    }
    const std::int32_t n = ++m.NBFACETSTOTAL;
    m.extremite(1, n) = symmpt[std::size_t(e1)], m.extremite(2, n) = symmpt[std::size_t(e2)];
    m.cote(1, n) = m.cote(3, f) > 0 ? C + m.cote(3, f) : 0;
    m.cote(2, n) = m.cote(2, f);
    m.cote(3, n) = m.cote(1, f) > 0 ? C + m.cote(1, f) : 0;
    m.distance(1, n) = m.distance(3, f), m.distance(2, n) = 0.0, m.distance(3, n) = m.distance(1, f);
    m.FACET_S_ENCHANGE[std::size_t(n - 1)] = m.FACET_S_ENCHANGE[std::size_t(f - 1)];
    symmfacet[std::size_t(f)] = n;
    if (m.cote(1, n) == 0) {
      // A boundary facet: turned round so that its cell is on side 1.
      std::swap(m.extremite(1, n), m.extremite(2, n));
      m.cote(1, n) = m.cote(3, n), m.cote(3, n) = 0;
      m.distance(1, n) = m.distance(3, n), m.distance(3, n) = 0.0;
      symmfacet[std::size_t(f)] = -n;
    }
  }
  for (std::int32_t k = 1; k <= C; ++k) {
    const std::int32_t n = C + k, nf = m.NBFACETS[std::size_t(n - 1)];
    for (std::int32_t j = 1; j <= nf; ++j) {
      const std::int32_t e = m.facette(nf + 1 - j, k);
      const std::int32_t s = symmfacet[std::size_t(std::abs(e))];
      m.facette(j, n) = e < 0 ? s : -s;
    }
  }
  return true;
}

}  // namespace

void LOC_DEPLIE_MAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, bool SYMETRIE_Y, bool SYMETRIE_Z, int& ier,
                         std::span<char> message) {
  ier = FM_OK;
  if (SYMETRIE_Y && !LOC_DEPLIER(MAILLAGE, 1, ier, message)) return;
  if (SYMETRIE_Z) LOC_DEPLIER(MAILLAGE, 2, ier, message);
}

void LOC_CALCUL_GEOMPROP(FEU_MAILLAGE_TYPE& MAILLAGE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    const double p1 = m.point(1, i), p2 = m.point(2, i);
    double sa = 0, sy = 0, sz = 0, syy = 0, szz = 0, syz = 0;
    for (int k = 1; k <= m.NBFACETS[std::size_t(i - 1)]; ++k) {
      std::int32_t ia = 0, ib = 0;
      LOC_EXTREMITES(m, i, k, ia, ib);
      const double ay = m.sommet(1, ia), az = m.sommet(2, ia), by = m.sommet(1, ib), bz = m.sommet(2, ib);
      const double dy = by - ay, dz = bz - az, l2 = dy * dy + dz * dz, l = std::sqrt(l2);
      if (l == 0.0) continue;  // a facet of no length adds nothing
      // The foot H of the perpendicular from P on the facet's line, the height h
      // and the unit normal (cn, sn) from P towards the line.
      const double q = ((p1 - ay) * dy + (p2 - az) * dz) / l2;
      const double hy = p1 - ((p1 - ay) - q * dy), hz = p2 - ((p2 - az) - q * dz);
      const double wy = hy - p1, wz = hz - p2, h = std::hypot(wy, wz);
      if (h == 0.0) continue;  // P on the facet's line: a flat triangle
      const double cn = wy / h, sn = wz / h;
      const double t1 = ((ay - hy) * dy + (az - hz) * dz) / l, t2 = ((by - hy) * dy + (bz - hz) * dz) / l;
      // The triangle (P, A, B) about P, u along the normal and v along the facet.
      const double a = 0.5 * l * h;
      const double su = (t2 - t1) * h * h / 3, sv = h * (t2 * t2 - t1 * t1) / 6;
      const double iuu = (t2 - t1) * 0.25 * h * h * h, ivv = h * (t2 * t2 * t2 - t1 * t1 * t1) / 12;
      const double iuv = (t2 * t2 - t1 * t1) * 0.125 * h * h;
      sa += a;
      sy += cn * su - sn * sv;
      sz += sn * su + cn * sv;
      syy += cn * cn * iuu - 2 * cn * sn * iuv + sn * sn * ivv;
      szz += sn * sn * iuu + 2 * cn * sn * iuv + cn * cn * ivv;
      syz += cn * sn * (iuu - ivv) + (cn * cn - sn * sn) * iuv;
    }
    // From P to the section's origin.
    m.geom(1, i) = sa;
    m.geom(2, i) = sy + sa * p1;
    m.geom(3, i) = sz + sa * p2;
    m.geom(4, i) = syy + (2 * sy + sa * p1) * p1;
    m.geom(5, i) = szz + (2 * sz + sa * p2) * p2;
    m.geom(6, i) = syz + p2 * sy + p1 * (sz + sa * p2);
  }
}

void LOC_AFFECTE_EXPO(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const Table p{PERIMETRE, 3};
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(3, f) != 0) continue;
    const double my = 0.5 * (m.sommet(1, m.extremite(1, f)) + m.sommet(1, m.extremite(2, f)));
    const double mz = 0.5 * (m.sommet(2, m.extremite(1, f)) + m.sommet(2, m.extremite(2, f)));
    double meilleure = double(1e15f);
    for (std::int32_t k = 1; k <= p.n(); ++k) {
      const std::int32_t s = p.succ(k);
      const double ay = p.y(k), az = p.z(k), by = p.y(s), bz = p.z(s);
      const double l = std::hypot(by - ay, bz - az);
      const double wy = my - ay, wz = mz - az;
      double d = 0.0;
      if (l == 0.0) {
        d = std::hypot(wy, wz);  // a side of no length: the distance to its point
      } else {
        const double uy = (by - ay) / l, uz = (bz - az) / l, t = uy * wy + uz * wz;
        d = t > 0.0 && t < l ? std::fabs(wy * uz - wz * uy) : t <= 0.0 ? std::hypot(wy, wz) : std::hypot(my - by, mz - bz);
      }
      if (d < meilleure) {
        meilleure = d;
        m.cote(2, f) = std::int32_t(p.c(3, k));
      }
    }
  }
}

void LOC_MAILLAGE_CHECKOKFORDIFFUSION(const FEU_MAILLAGE_TYPE& MAILLAGE, int& ier) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const double relatif = double(1e-6f);
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    if (n < 1) {
      ier = 1;
      continue;
    }
    for (int j = 1; j <= n; ++j) {
      const std::int32_t f = m.facette(j, c), g = m.facette(j == n ? 1 : j + 1, c), a = std::abs(f);
      const std::int32_t fin = f > 0 ? m.extremite(2, f) : m.extremite(1, -f);
      const std::int32_t debut = g > 0 ? m.extremite(1, g) : m.extremite(2, -g);
      if (fin != debut) ier = 1;
      if ((f > 0 && m.cote(1, f) != c) || (f < 0 && m.cote(3, -f) != c)) ier = 1;
      if (m.FACET_S_ENCHANGE[std::size_t(a - 1)] <= 0.0) ier = 1;
      if (m.distance(1, a) <= 0.0) ier = 1;
      if (m.geom(1, c) <= 0.0) ier = 1;
      if (m.cote(1, a) > 0 && m.cote(3, a) > 0) {
        const double l1 = m.distance(1, a), l3 = m.distance(3, a);
        if (std::fabs(l1 - l3) > relatif * std::fabs(l1)) ier = 1;
      }
    }
  }
}

void LOC_ADDPERIMETERTOMAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE_DECOUPE, int& ier,
                                std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const Table p{PERIMETRE_DECOUPE, 2};
  const std::int32_t n = p.n();
  LOC_EXTENDPT(m, n, ier, message);
  if (ier > 0) return;
  m.NBPTCOORD = n;
  for (std::int32_t i = 1; i <= n; ++i) m.sommet(1, i) = p.y(i), m.sommet(2, i) = p.z(i);
  LOC_EXTENDFACETS(m, n, ier, message);
  if (ier > 0) return;
  m.NBFACETSTOTAL = n;
  for (std::int32_t i = 1; i <= n; ++i) {
    m.extremite(1, i) = i, m.extremite(2, i) = i < n ? i + 1 : 1;
    m.cote(1, i) = 1, m.cote(2, i) = 1, m.cote(3, i) = 0;
  }
  LOC_EXTENDMAILLESFACET(m, n, ier, message);
  if (ier > 0) return;
  LOC_EXTENDMAILLES(m, 1, ier, message);
  if (ier > 0) return;
  m.IDPOINT[0] = 0, m.IDSEC[0] = 0, m.NBFACETS[0] = n;
  for (std::int32_t k = 1; k <= n; ++k) m.facette(k, 1) = k;
  m.NBPOINTS = 0;
}

void LOC_ADDPOINTTOVORONOI(const FEU_MAILLAGE_TYPE& MAILLAGE, double y, double z, double espacement, int& flag) {
  if (espacement <= 0.0) return;
  const double seuil = (double(0.8f) * espacement) * espacement;
  for (std::int32_t j = 1; j <= MAILLAGE.NBPOINTS; ++j) {
    const double dy = y - MAILLAGE.point(1, j), dz = z - MAILLAGE.point(2, j);
    if (dy * dy + dz * dz < seuil) return void(flag = 0);
  }
}

}  // namespace FEU_MAILLAGE_MOD

// ---- the polygon generator ----------------------------------------------------------------

namespace FEU_MAILLAGE_MOD {

namespace {

struct Point {
  double y, z;
};
Point operator+(Point a, Point b) { return {a.y + b.y, a.z + b.z}; }
Point operator-(Point a, Point b) { return {a.y - b.y, a.z - b.z}; }
Point operator*(double s, Point a) { return {s * a.y, s * a.z}; }
double scalaire(Point a, Point b) { return a.y * b.y + a.z * b.z; }
double norme(Point a) { return std::hypot(a.y, a.z); }
// The foot of `q` on the line through `p` along `d`.
Point pied(Point p, Point d, Point q) { return p + (scalaire(q - p, d) / scalaire(d, d)) * d; }

// The sites of the vertices and the sides of the cut perimeter (2 rows): at
// each vertex S1 on the bisector at h/2 of both sides and its two mirrors;
// along each side, pairs of an inside site at h/2 from the side and its
// mirror, no closer than 0.7 h.
// A reflex corner of the perimeter and the radius of its three sites' circle.
struct CoinRentrant {
  Point P;
  double rayon;
};

void LOC_SITES_DU_BORD(const Table& p, double h, std::vector<double>& sites, std::vector<CoinRentrant>& rentrants) {
  const std::int32_t np = p.n();
  // Per side: inside near its start, its mirror, inside near its end, its mirror.
  std::vector<std::array<Point, 4>> cotes(std::size_t(np) + 1);
  for (std::int32_t k = 1; k <= np; ++k) {
    const Point P{p.y(k), p.z(k)}, A{p.y(p.pred(k)), p.z(p.pred(k))}, B{p.y(p.succ(k)), p.z(p.succ(k))};
    const Point d1 = A - P, d2 = B - P;
    const Point Q = P + (1.0 / norme(d1)) * d1 + (1.0 / norme(d2)) * d2;
    const double w = norme(pied(P, d1, Q) - Q);
    const Point S1 = P + ((h / 2) / (norme(d1) * w)) * d1 + ((h / 2) / (w * norme(d2))) * d2;
    const Point S2 = 2.0 * pied(P, d1, S1) - S1, S3 = 2.0 * pied(P, d2, S1) - S1;
    for (const Point& s : {S1, S2, S3}) sites.push_back(s.y), sites.push_back(s.z);
    const std::int32_t j = p.pred(k);  // the side that ends at P
    if (LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, S1.y, S1.z)) {
      cotes[std::size_t(k)][0] = S1, cotes[std::size_t(k)][1] = S3;
      cotes[std::size_t(j)][2] = S1, cotes[std::size_t(j)][3] = S2;
    } else {
      cotes[std::size_t(k)][0] = S3, cotes[std::size_t(k)][1] = S1;
      cotes[std::size_t(j)][2] = S2, cotes[std::size_t(j)][3] = S1;
      rentrants.push_back({P, norme(S1 - P)});
    }
  }
  for (std::int32_t k = 1; k <= np; ++k) {
    const auto& [I1, O1, I2, O2] = cotes[std::size_t(k)];
    const std::int32_t n = std::int32_t(std::floor(norme(O2 - O1) / (0.7 * h)));
    for (std::int32_t j = 1; j < n; ++j) {
      const double t = double(j) / n;
      const Point i = I1 + t * (I2 - I1), o = O1 + t * (O2 - O1);
      sites.push_back(i.y), sites.push_back(i.z), sites.push_back(o.y), sites.push_back(o.z);
    }
  }
}

// Random sites inside the cut perimeter, no closer than about 0.894 h to any
// site nor inside the circle of a reflex corner's three sites (a site there
// would take the corner from them, and the boundary would leave the
// perimeter), until 100 inside candidates in a row were refused. The sites are
// kept in square buckets of side h, so a candidate is compared with the
// sites of the 3 x 3 buckets around it only (the threshold is below h): the
// same sites as a comparison with all of them.
void LOC_SITES_INTERIEURS(const Table& p, double h, std::vector<double>& sites,
                          const std::vector<CoinRentrant>& rentrants) {
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(p.v, 2, ymin, ymax, zmin, zmax);
  const double seuil = double(0.8f) * h * h;
  // Buckets over the box widened by one, so that the border sites (within h
  // of the sides, inside or mirrored out) fall in one too.
  const double y0 = ymin - h, z0 = zmin - h;
  const std::int64_t ny = h > 0 ? std::int64_t((ymax - ymin) / h) + 3 : 1;
  const std::int64_t nz = h > 0 ? std::int64_t((zmax - zmin) / h) + 3 : 1;
  std::vector<std::vector<std::int32_t>> seaux(std::size_t(ny * nz));
  auto seau = [&](double y, double z, std::int64_t& iy, std::int64_t& iz) {
    iy = h > 0 ? std::clamp<std::int64_t>(std::int64_t(std::floor((y - y0) / h)), 0, ny - 1) : 0;
    iz = h > 0 ? std::clamp<std::int64_t>(std::int64_t(std::floor((z - z0) / h)), 0, nz - 1) : 0;
  };
  auto ranger = [&](std::size_t j) {
    std::int64_t iy = 0, iz = 0;
    seau(sites[2 * j], sites[2 * j + 1], iy, iz);
    seaux[std::size_t(iy * nz + iz)].push_back(std::int32_t(j));
  };
  // A site far outside the widened box (none is) would need every bucket:
  // such sites are compared one by one.
  std::vector<std::int32_t> dehors;
  for (std::size_t j = 0; j < sites.size() / 2; ++j) {
    const double y = sites[2 * j], z = sites[2 * j + 1];
    if (h > 0 && (y < y0 || z < z0 || y >= y0 + double(ny) * h || z >= z0 + double(nz) * h))
      dehors.push_back(std::int32_t(j));
    else
      ranger(j);
  }
  auto proche = [&](double y, double z) {
    if (h <= 0) return false;
    const auto trop_pres = [&](std::int32_t j) {
      const double dy = y - sites[2 * std::size_t(j)], dz = z - sites[2 * std::size_t(j) + 1];
      return dy * dy + dz * dz < seuil;
    };
    for (const std::int32_t j : dehors)
      if (trop_pres(j)) return true;
    std::int64_t iy = 0, iz = 0;
    seau(y, z, iy, iz);
    for (std::int64_t a = std::max<std::int64_t>(iy - 1, 0); a <= std::min(iy + 1, ny - 1); ++a)
      for (std::int64_t b = std::max<std::int64_t>(iz - 1, 0); b <= std::min(iz + 1, nz - 1); ++b)
        for (const std::int32_t j : seaux[std::size_t(a * nz + b)])
          if (trop_pres(j)) return true;
    return false;
  };
  for (int rejets = 0; rejets < 100;) {
    const double r1 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE(), r2 = QOR_ALEATOIRE_MOD::QOR_ALEATOIRE();
    const double y = ymin + r1 * (ymax - ymin), z = zmin + r2 * (zmax - zmin);
    if (!LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, y, z)) continue;
    const bool dans_un_coin = std::any_of(rentrants.begin(), rentrants.end(), [&](const CoinRentrant& c) {
      return norme(Point{y, z} - c.P) <= c.rayon;
    });
    if (dans_un_coin || proche(y, z)) {
      ++rejets;
    } else {
      sites.push_back(y), sites.push_back(z);
      ranger(sites.size() / 2 - 1);
      rejets = 0;
    }
  }
}

// Cells and facets from the Voronoi diagram of the sites: a cell per site
// inside the cut perimeter, a facet per ridge touching a cell, its cell on
// side 1 when it has one only. The consistency tests set `controle` to 1.
void LOC_CELLULES_ET_FACETTES(FEU_MAILLAGE_TYPE& m, const Table& p, std::span<const double> sites,
                              std::int32_t premier_interieur, EchangeVoronoi& v, int& controle) {
  const std::int32_t N = std::int32_t(sites.size() / 2);
  const std::size_t lignes = std::size_t(v.maxn) + 2;
  auto cellule = [&](std::int32_t site) -> std::int32_t& { return v.CELLS[lignes * std::size_t(site)]; };
  auto sommet_region = [&](std::int32_t site, int k) { return v.CELLS[lignes * std::size_t(site) + 1 + std::size_t(k)]; };
  std::int32_t c = 0;
  for (std::int32_t i = 0; i < N; ++i) {
    // The interior sites were drawn inside; the border sites and their mirrors are tested.
    if (i < premier_interieur &&
        !LOC_PERIMETRE_ESTDANSPERIMETRE(p.v, 2, sites[2 * std::size_t(i)], sites[2 * std::size_t(i) + 1]))
      continue;
    ++c;
    m.point(1, c) = sites[2 * std::size_t(i)], m.point(2, c) = sites[2 * std::size_t(i) + 1];
    m.IDPOINT[std::size_t(c - 1)] = c;
    m.IDSEC[std::size_t(c - 1)] = 1;
    const std::int32_t n = v.CELLS[lignes * std::size_t(i) + 1];
    m.NBFACETS[std::size_t(c - 1)] = n;
    cellule(i) = c;
    for (int k = 1; k <= n; ++k) {
      std::int32_t& numero = v.SUMMITSVINDEX[std::size_t(sommet_region(i, k))];
      if (numero != 0) continue;
      numero = ++m.NBPTCOORD;
      m.sommet(1, numero) = v.SUMMITSVORONOI[2 * std::size_t(sommet_region(i, k))];
      m.sommet(2, numero) = v.SUMMITSVORONOI[2 * std::size_t(sommet_region(i, k)) + 1];
    }
  }
  m.NBPOINTS = m.NBMAILLES = c;
  std::fill(m.FACETSID.begin(), m.FACETSID.end(), 0);
  std::fill(m.FACET_MAILLE.begin(), m.FACET_MAILLE.end(), 0);
  m.NBFACETSTOTAL = 0;
  for (std::int32_t r = 0; r < v.R; ++r) {
    const std::int32_t s1 = v.EDGES[5 * std::size_t(r)], s2 = v.EDGES[5 * std::size_t(r) + 1];
    const std::int32_t pv = v.EDGES[5 * std::size_t(r) + 2], qv = v.EDGES[5 * std::size_t(r) + 3];
    const std::int32_t c1 = cellule(s1), c2 = cellule(s2);
    if (c1 <= 0 && c2 <= 0) continue;  // outside the section
    const std::int32_t f = ++m.NBFACETSTOTAL;
    const Point A{v.SUMMITSVORONOI[2 * std::size_t(pv)], v.SUMMITSVORONOI[2 * std::size_t(pv) + 1]};
    const Point B{v.SUMMITSVORONOI[2 * std::size_t(qv)], v.SUMMITSVORONOI[2 * std::size_t(qv) + 1]};
    const double L = norme(B - A);
    const Point normale{-(B.z - A.z) / L, (B.y - A.y) / L};  // to the left of A -> B
    m.FACET_S_ENCHANGE[std::size_t(f - 1)] = L;
    m.cote(1, f) = m.cote(3, f) = 0;
    m.distance(2, f) = 0.0;
    for (const std::int32_t cc : {c1, c2}) {
      if (cc <= 0) continue;
      const double s = scalaire(Point{m.point(1, cc), m.point(2, cc)} - A, normale);
      const int rang = s > 0 ? 1 : 3;
      if (m.cote(rang, f) != 0) controle = 1;  // that side holds a cell already
      m.cote(rang, f) = cc;
      m.distance(1, f) = m.distance(3, f) = std::fabs(s);
      const std::int32_t site = cc == c1 ? s1 : s2;
      const int n = m.NBFACETS[std::size_t(cc - 1)];
      for (int k = 1; k <= n; ++k) {
        const std::int32_t a = sommet_region(site, k), b = sommet_region(site, k == n ? 1 : k + 1);
        if ((a == pv && b == qv) || (a == qv && b == pv)) {
          if (m.facette(k, cc) != 0) controle = 1;  // the slot holds a facet already
          m.facette(k, cc) = a == pv ? f : -f;
        }
      }
    }
    if (m.cote(1, f) == 0) {
      // The one cell is on the right: the facet is turned round.
      m.extremite(1, f) = v.SUMMITSVINDEX[std::size_t(qv)], m.extremite(2, f) = v.SUMMITSVINDEX[std::size_t(pv)];
      m.cote(1, f) = m.cote(3, f), m.cote(3, f) = 0;
      m.distance(1, f) = m.distance(3, f), m.distance(3, f) = 0.0;
      const std::int32_t cc = m.cote(1, f);
      if (cc <= 0) {
        controle = 1;
        continue;
      }
      for (int k = 1; k <= m.NBFACETS[std::size_t(cc - 1)]; ++k)
        if (std::abs(m.facette(k, cc)) == f) m.facette(k, cc) = -m.facette(k, cc);
    } else {
      m.extremite(1, f) = v.SUMMITSVINDEX[std::size_t(pv)], m.extremite(2, f) = v.SUMMITSVINDEX[std::size_t(qv)];
    }
  }
}

// Every cell's list turned counter-clockwise (reversed when the region was
// listed clockwise), then checked: a facet each slot, a closed chain, each
// facet naming the cell on the side its sign says.
void LOC_SENS_DES_CELLULES(FEU_MAILLAGE_TYPE& m, int& controle) {
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    if (n < 1) {
      controle = 1;
      continue;
    }
    const std::int32_t t = m.facette(1, c);
    if ((t > 0 && m.cote(3, t) == c) || (t < 0 && m.cote(1, -t) == c)) {
      std::vector<std::int32_t> temp(std::size_t(n) + 1);
      for (int k = 1; k <= n; ++k) temp[std::size_t(k)] = -m.facette(n + 1 - k, c);
      for (int k = 1; k <= n; ++k) m.facette(k, c) = temp[std::size_t(k)];
    }
    for (int k = 1; k <= n; ++k) {
      const std::int32_t f = m.facette(k, c), g = m.facette(k == n ? 1 : k + 1, c);
      if (f == 0 || g == 0) {
        controle = 1;
        continue;
      }
      const std::int32_t fin = f > 0 ? m.extremite(2, f) : m.extremite(1, -f);
      const std::int32_t debut = g > 0 ? m.extremite(1, g) : m.extremite(2, -g);
      if (fin != debut || (f > 0 && m.cote(1, f) != c) || (f < 0 && m.cote(3, -f) != c)) controle = 1;
    }
  }
}

// The distance from M to the segment [A, B].
double LOC_DISTANCE_SEGMENT(Point M, Point A, Point B) {
  const Point d = B - A;
  const double l2 = scalaire(d, d);
  const double t = l2 > 0 ? std::clamp(scalaire(M - A, d) / l2, 0.0, 1.0) : 0.0;
  return norme(M - (A + t * d));
}

// What the site construction needs of the cut perimeter: no side shorter
// than the step, no three successive points on a line (no corner to place
// sites around), no two sides that do not meet closer than the step (the
// sites of the one and the mirrors of the other would mix). "" when it
// holds, else what is wrong.
std::string LOC_PERIMETRE_MAILLABLE(const Table& p, double h) {
  const std::int32_t n = p.n();
  const auto point = [&](std::int32_t k) { return Point{p.y(k), p.z(k)}; };
  for (std::int32_t k = 1; k <= n; ++k) {
    const Point P = point(k), A = point(p.pred(k)), B = point(p.succ(k));
    const double la = norme(A - P), lb = norme(B - P);
    if (lb < h) return "cote du perimetre plus court que le pas de maillage";
    const double croix = ((A - P).y * (B - P).z - (A - P).z * (B - P).y) / (la * lb);
    if (std::fabs(croix) < 1e-9 && scalaire(A - P, B - P) < 0) return "trois points du perimetre alignes";
  }
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = i + 2; j <= n; ++j) {
      if (i == 1 && j == n) continue;  // the sides from point 1 and to it meet there
      const Point a = point(i), b = point(p.succ(i)), c = point(j), d = point(p.succ(j));
      const double dist = std::min({LOC_DISTANCE_SEGMENT(a, c, d), LOC_DISTANCE_SEGMENT(b, c, d),
                                    LOC_DISTANCE_SEGMENT(c, a, b), LOC_DISTANCE_SEGMENT(d, a, b)});
      if (dist < h) return "section plus mince que le pas de maillage";
    }
  return {};
}

// The mesh of a polygon must have its boundary on the perimeter's sides and
// convex cells holding their points: a site set too coarse for the polygon
// gives neither.
bool LOC_MAILLAGE_FIDELE(const FEU_MAILLAGE_TYPE& m, std::span<const double> PERIMETRE) {
  const Table p{PERIMETRE, 3};
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE, 3, ymin, ymax, zmin, zmax);
  const double tol = 1e-7 * std::max(ymax - ymin, zmax - zmin);
  const auto sur_le_bord = [&](double y, double z) {
    for (std::int32_t k = 1; k <= p.n(); ++k)
      if (LOC_DISTANCE_SEGMENT(Point{y, z}, Point{p.y(k), p.z(k)}, Point{p.y(p.succ(k)), p.z(p.succ(k))}) <= tol)
        return true;
    return false;
  };
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(3, f) != 0) continue;
    for (int r = 1; r <= 2; ++r)
      if (!sur_le_bord(m.sommet(1, m.extremite(r, f)), m.sommet(2, m.extremite(r, f)))) return false;
  }
  for (std::int32_t c = 1; c <= m.NBMAILLES; ++c) {
    const int n = m.NBFACETS[std::size_t(c - 1)];
    for (int k = 1; k <= n; ++k) {
      std::int32_t a = 0, b = 0, b2 = 0, unused = 0;
      LOC_EXTREMITES(m, c, k, a, b);
      LOC_EXTREMITES(m, c, k == n ? 1 : k + 1, unused, b2);
      const Point u{m.sommet(1, b) - m.sommet(1, a), m.sommet(2, b) - m.sommet(2, a)};
      const Point v{m.sommet(1, b2) - m.sommet(1, b), m.sommet(2, b2) - m.sommet(2, b)};
      // Its point on the left of every facet, and every turn to the left.
      const Point w{m.point(1, c) - m.sommet(1, a), m.point(2, c) - m.sommet(2, a)};
      if (u.y * w.z - u.z * w.y < 0.0) return false;
      if (u.y * v.z - u.z * v.y < -1e-12 * (scalaire(u, u) + scalaire(v, v))) return false;
    }
  }
  return true;
}

}  // namespace

std::int64_t FEU_MAILLAGE_NB_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h) {
  const Table t{PERIMETRE, lignes};
  for (std::int32_t i = 1; i <= t.n(); ++i)
    if (!std::isfinite(t.y(i)) || !std::isfinite(t.z(i))) return -1;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  LOC_PERIMETRE_GETBOUNDINGBOX(PERIMETRE, lignes, ymin, ymax, zmin, zmax);
  // A flat box still holds a row of cells.
  const std::int64_t ny = FEU_MAILLAGE_NB_PAS(std::max(ymax - ymin, h), h);
  const std::int64_t nz = FEU_MAILLAGE_NB_PAS(std::max(zmax - zmin, h), h);
  if (ny < 0 || nz < 0 || ny * nz > FEU_NB_MAILLES_MAX) return -1;
  return ny * nz;
}

void FEU_MAILLAGE_PERIMETRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE, double h, int& ier,
                              std::span<char> message) {
  FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  m.NBPOINTS = m.NBMAILLES = m.NBFACETSTOTAL = m.NBPTCOORD = 0;
  if (FEU_MAILLAGE_NB_MAILLES_PERIMETRE(PERIMETRE, 3, h) < 0) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "perimetre non fini, pas de maillage nul, negatif ou trop de mailles (au plus " +
                                    std::to_string(FEU_NB_MAILLES_MAX) + ")");
  }
  bool sym_y = false, sym_z = false;
  std::vector<double> decoupe;
  LOC_DETECTSYMMETRY(PERIMETRE, sym_y, sym_z, decoupe, ier, message);
  if (ier != 0) return;
  const Table p{decoupe, 2};
  if (const std::string refus = LOC_PERIMETRE_MAILLABLE(p, h); !refus.empty()) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, refus);
  }
  std::vector<double> sites;
  std::vector<CoinRentrant> rentrants;
  std::int32_t premier_interieur = 0;  // the sites before it are the border's
  try {
    LOC_SITES_DU_BORD(p, h, sites, rentrants);
  } catch (const std::bad_alloc&) {
    ier = 1000;
    return LOC_MESSAGE(message, TEXTE_MEMOIRE);
  }
  try {
    premier_interieur = std::int32_t(sites.size() / 2);
    LOC_SITES_INTERIEURS(p, h, sites, rentrants);
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  const std::int32_t N = std::int32_t(sites.size() / 2);
  EchangeVoronoi v;
  LOC_ECHANGE_VORONOI(sites, N, v, ier, message);
  if (ier != 0) return;
  LOC_EXTENDPOINTS(m, N, ier, message);
  if (ier == 0) LOC_EXTENDMAILLES(m, N, ier, message);
  if (ier == 0) LOC_EXTENDMAILLESFACET(m, v.maxn, ier, message);
  if (ier == 0) LOC_EXTENDFACETS(m, v.R + 1, ier, message);
  if (ier == 0) LOC_EXTENDPT(m, v.nv, ier, message);
  if (ier != 0) return;
  int controle = 0;
  LOC_CELLULES_ET_FACETTES(m, p, sites, premier_interieur, v, controle);
  LOC_SENS_DES_CELLULES(m, controle);
  LOC_DEPLIE_MAILLAGE(m, sym_y, sym_z, ier, message);
  if (ier != 0) return;
  LOC_CALCUL_GEOMPROP(m);
  LOC_AFFECTE_EXPO(m, PERIMETRE);
  // A mesh that fails its checks is refused, not handed to the diffusion.
  LOC_MAILLAGE_CHECKOKFORDIFFUSION(m, ier);
  if (controle != 0 || ier != 0 || !LOC_MAILLAGE_FIDELE(m, PERIMETRE)) {
    ier = FM_INDEX;
    return LOC_MESSAGE(message, "maillage de la section incoherent");
  }
  LOC_FIXER_CDG(m, ier, message);
}

}  // namespace FEU_MAILLAGE_MOD

// ---- heat diffusion -----------------------------------------------------------------------

namespace FEU_MAILLAGE_MOD {

namespace {

constexpr double PAS_DE_LIMITE = 1e36;

// The shortest conduction length of cell i's facets and the least resistance
// across them (both 1e36 for a cell without facets).
void LOC_LONGUEUR_RESISTANCE(const FEU_MAILLAGE_TYPE& m, std::span<const double> CONDUCT, std::int32_t i,
                             double& Lmin, double& Rmin) {
  Lmin = PAS_DE_LIMITE, Rmin = PAS_DE_LIMITE;
  const std::int32_t nf = m.NBFACETS[std::size_t(i - 1)];
  for (std::int32_t k = 1; k <= nf; ++k) {
    const std::int32_t f = std::abs(m.facette(k, i));
    const double L1 = m.distance(1, f);
    Lmin = std::min(Lmin, L1);
    if (m.cote(2, f) != 0) {
      Rmin = std::min(Rmin, L1 / CONDUCT[std::size_t(i - 1)]);
    } else {
      const double la = CONDUCT[std::size_t(m.cote(1, f) - 1)], lb = CONDUCT[std::size_t(m.cote(3, f) - 1)];
      Rmin = std::min(Rmin, (L1 * lb + la * m.distance(3, f)) / (lb * la));
    }
  }
}

// The sizes of CAPACITY then CONDUCT against the mesh: false (status 1, the
// message of the last mismatch) when one differs.
bool LOC_TAILLES_CFL(const FEU_MAILLAGE_TYPE& m, std::size_t conduct, std::size_t capacity, std::string_view qui,
                     int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  const std::string texte = std::string(qui) + ", la taille du tableau ne correspond pas au maillage,";
  if (capacity != n) ier = 1, LOC_MESSAGE(message, texte + "capacity");
  if (conduct != n) ier = 1, LOC_MESSAGE(message, texte + "conduct");
  return ier == FM_OK;
}

// The surface flux of an exposed facet; false when the surface temperature
// has not settled.
inline bool LOC_FLUX_SURFACE(double T, double L, double lambda, const double* e, double& flux) {
  const double Tg = e[0], hc = e[1], es = e[2], R = e[3];
  double G = lambda / L;
  if (R > 0) G = (lambda / (L * R)) / (G + 1.0 / R);
  if (es != 0) {
    const double Tgk = Tg + 273.0, Tck = T + 273.0;
    const double c = es * Tgk * Tgk * Tgk;
    const double B = (c + hc) * Tgk + G * Tck;
    double Ts = B / (c + hc + G), Ts1 = Ts, d2 = 0.0;
    for (int iteration = 1; iteration <= 40; ++iteration) {
      const double Ts3 = Ts * Ts * Ts;
      Ts1 = (3.0 * es * Ts3 * Ts + B) / (4.0 * es * Ts3 + hc + G);
      d2 = (Ts1 - Ts) * (Ts1 - Ts);
      if (d2 <= 0.001) break;
      Ts = Ts1;
    }
    flux = G * (Ts1 - 273.0 - T);
    return !(d2 > 1.0);
  }
  flux = hc >= 0 ? (Tg - T) * G * hc / (G + hc) : G * (Tg - T);
  return true;
}

constexpr std::string_view TEXTE_EXPOSITION =
    "FEU_MAILLAGE, une facette porte une exposition absente du tableau des expositions";
constexpr std::string_view TEXTE_FLUX = "LOC_getflux() : le solveur de temperature de surface ne converge pas.";

}  // namespace

void FEU_MAILLAGE_GETMAXTIMESTEPCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                    std::span<const double> CAPACITY, double& dt, int& ier, std::span<char> message) {
  if (!LOC_TAILLES_CFL(MAILLAGE, CONDUCT.size(), CAPACITY.size(), "LOC_maillage_getMaxtimestepCFL", ier, message))
    return;
  double dtmin = PAS_DE_LIMITE;
  for (std::int32_t i = 1; i <= MAILLAGE.NBMAILLES; ++i) {
    double Lmin, Rmin;
    LOC_LONGUEUR_RESISTANCE(MAILLAGE, CONDUCT, i, Lmin, Rmin);
    dtmin = std::min(dtmin, CAPACITY[std::size_t(i - 1)] * 0.5 * Lmin * Rmin);
  }
  dt = 0.2 * dtmin;
}

void LOC_MAILLAGE_SETCAPACITYCFL(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                                 std::span<double> CAPACITY, int& ier, std::span<char> message) {
  if (!LOC_TAILLES_CFL(MAILLAGE, CONDUCT.size(), CAPACITY.size(), "LOC_maillage_setcapacityCFL", ier, message))
    return;
  for (std::int32_t i = 1; i <= MAILLAGE.NBMAILLES; ++i) {
    double Lmin, Rmin;
    LOC_LONGUEUR_RESISTANCE(MAILLAGE, CONDUCT, i, Lmin, Rmin);
    CAPACITY[std::size_t(i - 1)] = 2.0 / (Lmin * Rmin);
  }
}

void LOC_GETFLUX(double T, double L, double lambda, std::span<const double> EXPOSITION, double& flux, int& ier,
                 std::span<char> message) {
  ier = FM_OK;
  flux = 0.0;
  if (EXPOSITION.size() < 4) return;
  if (!LOC_FLUX_SURFACE(T, L, lambda, EXPOSITION.data(), flux)) ier = 1, LOC_MESSAGE(message, TEXTE_FLUX);
}

void FEU_MAILLAGE_DIFFUSION_STEPFORWARD(const FEU_MAILLAGE_TYPE& MAILLAGE, double dt, std::span<const double> CONDUCT,
                                        std::span<const double> SOURCE, int mode,
                                        std::span<const double> EXPOSITIONS, std::span<const double> TEMPERATUREI,
                                        std::span<double> DH, int& ier, std::span<char> message) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  ier = FM_OK;
  const std::int32_t n = m.NBMAILLES;
  const std::size_t nn = std::size_t(std::max(n, 0));
  constexpr std::string_view taille = "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage,";
  if (TEMPERATUREI.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "temperatureI");
  if (CONDUCT.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "conduct");
  if (DH.size() != nn) ier = 1, LOC_MESSAGE(message, std::string(taille) + "dH");
  if (ier != FM_OK) return;
  std::fill(DH.begin(), DH.end(), 0.0);
  // Flat views: one pass over the facets, each interior facet's heat given
  // to one side and taken from the other.
  const double* T = TEMPERATUREI.data();
  const double* lambda = CONDUCT.data();
  double* dh = DH.data();
  const std::int32_t* cote = m.FACET_MAILLE.data();
  const double* L = m.FACET_L_ECHANGE.data();
  const double* S = m.FACET_S_ENCHANGE.data();
  const bool frontieres = mode != FM_FRONTIERE_ADIABATIQUE && n >= 1;
  const std::size_t colonnes = EXPOSITIONS.size() / 4;
  for (std::int32_t f = 0; f < m.NBFACETSTOTAL; ++f) {
    const std::int32_t* c = cote + 3 * std::size_t(f);
    const double* l = L + 3 * std::size_t(f);
    const std::int32_t e = c[1];
    if (e == 0) {
      const std::int32_t a = c[0] - 1, b = c[2] - 1;
      const double la = lambda[a], lb = lambda[b];
      const double q = la * lb / (l[0] * lb + l[2] * la) * S[f] * (T[b] - T[a]);
      dh[a] += q;
      dh[b] -= q;
    } else if (frontieres) {
      const std::int32_t i = (c[0] != 0 ? c[0] : c[2]) - 1;
      if (i < 0) continue;
      if (mode == FM_FRONTIERE_NULLE) {
        dh[i] += -T[i] * lambda[i] * S[f] / l[0];
      } else if (e > 0 && std::size_t(e) > colonnes) {
        // An exposure the table does not hold: reported, never read past the table.
        ier = 1, LOC_MESSAGE(message, TEXTE_EXPOSITION);
      } else if (e > 0) {
        double phi;
        if (!LOC_FLUX_SURFACE(T[i], l[0], lambda[i], EXPOSITIONS.data() + 4 * std::size_t(e - 1), phi))
          ier = 1, LOC_MESSAGE(message, TEXTE_FLUX);
        dh[i] += S[f] * phi;
      }
    }
  }
  const bool source = SOURCE.size() == nn;
  for (std::size_t i = 0; i < nn; ++i) {
    const double A = m.GEOMPROP[6 * i];
    if (source) dh[i] += A * SOURCE[i];
    dh[i] = dh[i] / A * dt;
  }
}

}  // namespace FEU_MAILLAGE_MOD

// ---- VTK file -----------------------------------------------------------------------------

namespace FEU_MAILLAGE_MOD {

namespace VTK = QOR_RESU_VTK_ECRITURE_MOD;

namespace {

// A field of the cells, when given, under its name in the file.
struct ChampVtp {
  std::string_view nom;
  const std::optional<std::span<const double>>& valeurs;
};

// The frame the section is drawn in: the origin O and the columns of the
// 3 x 3 frame (stored by columns; a value not given is 0): column 1 the
// normal, 2 and 3 the section's y and z axes.
struct RepereVtp {
  double O[3];
  std::span<const double> REPERE;
  double F(int r, int c) const {
    const std::size_t k = std::size_t(3 * (c - 1) + r - 1);
    return k < REPERE.size() ? REPERE[k] : 0.0;
  }
};

// The mesh's points about the area centroid G, placed in the frame.
void LOC_VTP_POINTS(int unite, const FEU_MAILLAGE_TYPE& m, const double (&G)[2], const RepereVtp& R) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const std::int32_t np = std::max(m.NBPTCOORD, 0);
  ecrire("<Points>");
  ecrire("<DataArray type=\"Float64\" NumberOfComponents=\"3\" format=\"ascii\">");
  std::string ligne;
  for (std::int32_t p = 1; p <= np; ++p) {
    const double y = m.sommet(1, p) - G[0], z = m.sommet(2, p) - G[1];
    for (int r = 1; r <= 3; ++r) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, R.O[r - 1] + y * R.F(r, 2) + z * R.F(r, 3));
  }
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("</Points>");
}

// The cell data of the n cells: the normals and the fields given in one
// element, so that readers keep both; the scalars named are the
// temperatures, else the stresses, else the highest temperatures.
void LOC_VTP_CELLULES(int unite, std::int32_t n, const RepereVtp& R, std::span<const ChampVtp> champs,
                      std::string_view scalaires) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  ecrire("<CellData Normals=\"cell_normals\"" +
         (scalaires.empty() ? std::string() : " Scalars=\"" + std::string(scalaires) + "\"") + ">");
  ecrire("<DataArray type=\"Float64\" Name=\"cell_normals\" NumberOfComponents=\"3\" format=\"ascii\">");
  std::string ligne;
  for (std::int32_t c = 1; c <= n; ++c)
    for (int r = 1; r <= 3; ++r) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, R.F(r, 1));
  ecrire(ligne);
  ecrire("</DataArray>");
  for (const ChampVtp& c : champs) {
    if (!c.valeurs) continue;
    ecrire("<DataArray type=\"Float64\" Name=\"" + std::string(c.nom) + "\" format=\"ascii\">");
    ligne.clear();
    for (std::int32_t i = 0; i < n; ++i) VTK::QOR_RESU_VTK_AJOUTER_REEL(ligne, (*c.valeurs)[std::size_t(i)]);
    ecrire(ligne + "</DataArray>");
  }
  ecrire("</CellData>");
}

// Each cell a polygon of its facets' first points in its own direction
// (0-based point numbers), with the running offsets.
void LOC_VTP_POLYGONES(int unite, const FEU_MAILLAGE_TYPE& m) {
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const std::int32_t n = std::max(m.NBMAILLES, 0);
  ecrire("<Polys>");
  ecrire("<DataArray type=\"Int32\" Name=\"connectivity\" format=\"ascii\">");
  std::string ligne, decalages;
  std::int64_t total = 0;
  for (std::int32_t c = 1; c <= n; ++c) {
    const std::int32_t nf = m.NBFACETS[std::size_t(c - 1)];
    for (std::int32_t j = 1; j <= nf; ++j) {
      const std::int32_t f = m.facette(j, c);
      VTK::QOR_RESU_VTK_AJOUTER_ENTIER(ligne, (f > 0 ? m.extremite(1, f) : m.extremite(2, -f)) - 1);
    }
    total += std::max(nf, 0);
    VTK::QOR_RESU_VTK_AJOUTER_ENTIER(decalages, total);
  }
  ecrire(ligne);
  ecrire("</DataArray>");
  ecrire("<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">");
  ecrire(decalages);
  ecrire("</DataArray>");
  ecrire("</Polys>");
}

}  // namespace

void FEU_MAILLAGE_PRINTVTP(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> ORIGINE,
                           std::span<const double> REPERE, std::string_view nom, int& ier, std::span<char> message,
                           std::optional<std::span<const double>> TEMPERATURE,
                           std::optional<std::span<const double>> TEMPERATUREMAX,
                           std::optional<std::span<const double>> SIGXX) {
  const FEU_MAILLAGE_TYPE& m = MAILLAGE;
  const std::int32_t n = std::max(m.NBMAILLES, 0), np = std::max(m.NBPTCOORD, 0);
  double G[2] = {0.0, 0.0};
  {
    const std::vector<double> un(std::size_t(n), 1.0);
    FEU_MAILLAGE_GET_NEUTRALFIBER(m, un, G, ier, message);
  }
  ier = FM_OK;
  LOC_MESSAGE(message, "");
  const std::array<ChampVtp, 3> champs{{{"temperature", TEMPERATURE}, {"temperature_max", TEMPERATUREMAX},
                                        {"sigma_axial", SIGXX}}};
  for (const ChampVtp& c : champs)
    if (c.valeurs && c.valeurs->size() < std::size_t(n)) {
      ier = FM_INDEX;
      return LOC_MESSAGE(message, "FEU_MAILLAGE_PRINTVTP, la taille du tableau ne correspond pas au maillage," +
                                      std::string(c.nom));
    }
  const int unite = VTK::QOR_RESU_VTK_OUVRIR(nom, ier, message);
  if (unite == 0) return;
  const auto ecrire = [unite](std::string_view ligne) { UNITES_MOD::ECRIRE_LIGNE(unite, ligne); };
  const RepereVtp R{{ORIGINE.size() > 0 ? ORIGINE[0] : 0.0, ORIGINE.size() > 1 ? ORIGINE[1] : 0.0,
                     ORIGINE.size() > 2 ? ORIGINE[2] : 0.0},
                    REPERE};
  VTK::QOR_RESU_VTK_ECRIRE_DEBUT(unite);
  ecrire(" <Piece NumberOfPoints=\"" + VTK::QOR_RESU_VTK_COMPTE(np) +
         "\" NumberOfVerts=\"0\" NumberOfLines=\"0\" NumberOfStrips=\"0\" NumberOfPolys=\"" +
         VTK::QOR_RESU_VTK_COMPTE(n) + "\">");
  LOC_VTP_POINTS(unite, m, G, R);
  const std::string_view scalaires =
      TEMPERATURE ? "temperature" : SIGXX ? "sigma_axial" : TEMPERATUREMAX ? "temperature_max" : "";
  LOC_VTP_CELLULES(unite, n, R, champs, scalaires);
  LOC_VTP_POLYGONES(unite, m);
  ecrire("</Piece>");
  VTK::QOR_RESU_VTK_ECRIRE_FIN(unite);
  UNITES_MOD::FERMER(unite);
}

}  // namespace FEU_MAILLAGE_MOD

// ---- steady diffusion runs ----------------------------------------------------------------

namespace FEU_MAILLAGE_MOD {

namespace {

// The march shared by both runs: `neumann` removes the weighted mean and
// measures the change between iterates.
void LOC_DIFFUSION_PERMANENTE(const FEU_MAILLAGE_TYPE& m, std::span<const double> CONDUCT,
                              std::span<const double> SOURCE, std::span<double> PHI, bool neumann,
                              std::string_view texte_echec, int& ier, std::span<char> message) {
  ier = FM_OK;
  const std::size_t n = std::size_t(std::max(m.NBMAILLES, 0));
  std::vector<double> CAPACITY, DH, PHIPREV;
  try {
    CAPACITY.resize(n), DH.resize(n);
    if (neumann) PHIPREV.assign(PHI.begin(), PHI.end());
  } catch (const std::bad_alloc&) {
    return LOC_MANQUE(ier, message);
  }
  LOC_MAILLAGE_SETCAPACITYCFL(m, CONDUCT, CAPACITY, ier, message);
  if (ier != FM_OK) return;
  double dt = 0;
  FEU_MAILLAGE_GETMAXTIMESTEPCFL(m, CONDUCT, CAPACITY, dt, ier, message);
  if (ier != FM_OK) return;
  const std::array<double, 1> EXPOSITIONS{0.0};
  const int mode = neumann ? FM_FRONTIERE_ADIABATIQUE : FM_FRONTIERE_NULLE;
  for (std::int64_t k = 1;; ++k) {
    FEU_MAILLAGE_DIFFUSION_STEPFORWARD(m, dt, CONDUCT, SOURCE, mode, EXPOSITIONS, PHI, DH, ier, message);
    if (ier != FM_OK) return;
    for (std::size_t i = 0; i < n; ++i) PHI[i] += DH[i] / CAPACITY[i];
    if (neumann) {
      double somme = 0, poids = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const double w = CAPACITY[i] * m.GEOMPROP[6 * i];
        somme += w * PHI[i], poids += w;
      }
      const double M = somme / poids;
      for (std::size_t i = 0; i < n; ++i) PHI[i] -= M;
    }
    double R = 0, Q = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double A = m.GEOMPROP[6 * i];
      const double r = neumann ? (PHI[i] - PHIPREV[i]) * CAPACITY[i] * A : DH[i] * A;
      const double q = CAPACITY[i] * PHI[i] * A;
      R += r * r, Q += q * q;
    }
    R = std::sqrt(R), Q = std::sqrt(Q);
    // A field that stays nothing has settled; one that is no longer a number
    // never will.
    if (R < 1.0e-6 * Q || (R == 0 && Q == 0)) return;
    if (!std::isfinite(R) || !std::isfinite(Q) || (R > 0.01 * Q && k - 1 > 1000)) {
      ier = 1;
      return LOC_MESSAGE(message, texte_echec);
    }
    if (neumann) std::copy(PHI.begin(), PHI.end(), PHIPREV.begin());
  }
}

}  // namespace

void LOC_DIRICHLET_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                              std::span<const double> SOURCE, std::span<double> PHI, int& ier,
                              std::span<char> message) {
  LOC_DIFFUSION_PERMANENTE(MAILLAGE, CONDUCT, SOURCE, PHI, false,
                           "LOC_dirichlet_diffusion : deja 1000 iterations explicites, pas de converge en vue, stop",
                           ier, message);
}

void LOC_NEUMANN_DIFFUSION2(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> CONDUCT,
                            std::span<const double> SOURCE, std::span<double> PHI, int& ier, std::span<char> message) {
  LOC_DIFFUSION_PERMANENTE(MAILLAGE, CONDUCT, SOURCE, PHI, true,
                           "LOC_neumann_diffusion : deja 1000 iterations explicites, pas de converge en vue, stop", ier,
                           message);
}

}  // namespace FEU_MAILLAGE_MOD
