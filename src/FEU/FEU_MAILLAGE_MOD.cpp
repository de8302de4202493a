// FEU_MAILLAGE_MOD: the cell mesh of a fire section, its record and its queries
// (see the header).
#include "FEU/FEU_MAILLAGE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view ENTITE = "+FEU_MAILLAGE";
constexpr std::string_view TEXTE_INDEX =
    "FEU_maillage_getPosMaille : index invalide : pas assez de fibre dans le maillage";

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

}  // namespace

// ---- shared helpers -----------------------------------------------------------------------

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

// The start and end of entry k of cell i as the cell runs along it.
void LOC_EXTREMITES(const FEU_MAILLAGE_TYPE& m, std::int32_t i, int k, std::int32_t& debut, std::int32_t& fin) {
  const std::int32_t f = m.facette(k, i);
  debut = m.extremite(f > 0 ? 1 : 2, std::abs(f));
  fin = m.extremite(f > 0 ? 2 : 1, std::abs(f));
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

// What the console says of a grid refused for its counts (-1: a size or the
// step not finite and positive, or a count beyond the limit).
std::string LOC_TEXTE_NB_MAILLES(std::int64_t ny, std::int64_t nz) {
  if (ny == 0 || nz == 0) return "section plus petite que le pas de maillage";
  if (ny < 0 || nz < 0) return "tailles ou pas de maillage non finis, nuls, negatifs ou trop de mailles";
  return "maillage de " + std::to_string(ny) + " x " + std::to_string(nz) + " mailles, au plus " +
         std::to_string(FEU_NB_MAILLES_MAX);
}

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

// ---- the cell bound -----------------------------------------------------------------------

std::int64_t FEU_MAILLAGE_NB_PAS(double taille, double h) {
  // As the time-step counts: a quotient a rounding below a whole number keeps it.
  constexpr double JEU = 1.0e-9;
  if (!(taille > 0) || !(h > 0) || !std::isfinite(taille) || !std::isfinite(h)) return -1;
  const double q = taille / h * (1.0 + JEU);
  if (!(q < double(FEU_NB_MAILLES_MAX + 1))) return -1;
  return std::int64_t(q);
}

}  // namespace FEU_MAILLAGE_MOD
