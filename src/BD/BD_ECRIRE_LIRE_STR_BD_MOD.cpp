// The structure in the database ("+k").
//
// One routine serves every mode, so writer and reader walk the same sequence
// of transfers; each step below is one sub-entity. A step returns false after
// setting the status; the guards then abandon the open sub-entity and close
// the connection, and nothing after the failing step is transferred.
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace BD_ECRIRE_LIRE_STR_BD_MOD {

namespace {

using MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
namespace Q = QRN_NOYAU_COMPATIBILITE;
using VLD_MODULE::Tableau1;

constexpr int LGCAR[4] = {1, 2, 2, 3};
using QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM1;
using QRN_NOYAU_COMPATIBILITE::NB_CARASGEOM2;
constexpr int NB_MAX_FIBRES = 12;
constexpr int FACADE_PLEIN = 1;
constexpr int FACADE_APPUI_NON_RIGIDE = 5;
constexpr int FACADE_BARRE_INDEFINIE = 5;
constexpr int FACADE_SANS_CARAS = 7;

// Sub-entities of "+k".
enum SousEntite : int {
  SE_ENTETE = 1, SE_NOEUDS = 2, SE_APPUIS = 3, SE_BARRES = 4, SE_CARAS = 5, SE_POINTS = 6,
  SE_FIBRES = 8, SE_LISTE = 9
};

// What one call works with.
struct Travail {
  int mode = 0;
  bool ecriture = false;   // modes 0 and 24
  int acces = 3;           // engine access mode of the sub-entities
  int slot = 0;
  VUES::VueV VA, WB;
  VUES::VueK KA, KB;
  int N = 0, B = 0, S = 0, dim = 0, ndl = 0, h = 0;
  std::int32_t max_points_lu = 0;  // header's maximum number of study points (reading)
  // Section-law descriptors of bars 1..B as the characteristics step wrote
  // them (the fibre step's array lengths follow from them).
  std::vector<std::array<std::int32_t, 4>> descripteurs;
  int& ier;
};

bool STR_MODE_DANS(int mode, std::initializer_list<int> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}
bool STR_MODE_LECTURE_RUN(int mode) { return mode >= 17 && mode <= 25 && mode != 24; }

// Engine status -> STR_ECHEC_BD; true while all is well.
bool STR_BD(int iv, int& ier) { return BD_NUM_MOD::BD_VERIFIER(iv, ier, STR_ECHEC_BD); }

template <class T>
bool STR_T(T&& v, int& ier) {
  return BD_NUM_MOD::BD_TRANSFERER(std::forward<T>(v), ier, STR_ECHEC_BD);
}

// A list of logicals over 1..n of a model vector.
bool STR_T_LOGIQUES(std::vector<bool>& v, int n, int& ier) {
  std::vector<bool> t(v.begin(), v.begin() + n);
  if (!STR_T(t, ier)) return false;
  std::copy(t.begin(), t.end(), v.begin());
  return true;
}

// Opens sub-entity `se` in the call's access mode; the guard abandons it on
// an early return.
bool STR_OUVRIR(Travail& t, int se) {
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(t.slot, se, t.acces, iv);
  return STR_BD(iv, t.ier);
}
bool STR_FERMER(Travail& t, VLD_MODULE::GardeSousEntite& g) {
  int iv = 0;
  g.valider(iv);
  return STR_BD(iv, t.ier);
}

// Closes the sub-entity, then ends the step with the facade's code.
bool STR_FERMER_CODE(Travail& t, VLD_MODULE::GardeSousEntite& g, int code) {
  if (!STR_FERMER(t, g)) return false;
  t.ier = code;
  return code == 0;
}

// The header's numbering: user numbers and activity flags of nodes, supports
// and bars, then the uplift codes of the supports when they are kept.
bool STR_T_NUMEROTATION(Travail& t) {
  if (!STR_T(Tableau1<std::int32_t>(PRS_MOD::PRS_LST_NUM_EXT_NOEUD.data(), t.N), t.ier)) return false;
  if (!STR_T_LOGIQUES(PRS_MOD::PRS_LST_ACTIF_NOEUD, t.N, t.ier)) return false;
  if (!STR_T(Tableau1<std::int32_t>(PRS_MOD::PRS_LST_NUM_EXT_APPUI.data(), t.S), t.ier)) return false;
  if (!STR_T_LOGIQUES(PRS_MOD::PRS_LST_ACTIF_APPUI, t.S, t.ier)) return false;
  if (!STR_T(Tableau1<std::int32_t>(PRS_MOD::PRS_LST_NUM_EXT_BAR.data(), t.B), t.ier)) return false;
  if (!STR_T_LOGIQUES(PRS_MOD::PRS_LST_ACTIF_BAR, t.B, t.ier)) return false;
  if (QOR_TGA_MOD::TGA_OK_DCOL()) {
    int iv = 0;
    VLD_MODULE::GEN_TRANSFERT_INT_TAB(t.KA, QOR_TGA_MOD::TGA_L0DCOL() + 1, t.S, iv);
    if (!STR_BD(iv, t.ier)) return false;
  }
  return true;
}

// The header opened once the kernel has answered (code: its status) and the
// model's lists have their sizes.
bool STR_OUVRIR_ENTETE(Travail& t, int code) {
  if (code == FACADE_PLEIN) {
    t.ier = STR_NOYAU_PLEIN;
    return false;
  }
  PRS_MOD::PRS_DIMENSIONNER();
  return STR_OUVRIR(t, SE_ENTETE);
}

// ---- step 1: sizes checked before anything is sized from them ---------------------------
// The sizes come with the decoding state: they must go together and their
// tables fit the kernel zone (MDL_DIMENSIONS_INCOHERENCE); the uplift words
// of the supports lie in the work block.
bool STR_VERIFIER_TAILLES(Travail& t) {
  const std::int64_t zone = Q::QRN_OCTETS_ZONE(t.KB);
  std::string r = MDL_MODELE_MOD::MDL_DIMENSIONS_INCOHERENCE(zone > 0 ? zone : INT64_MAX);
  if (r.empty() && QOR_TGA_MOD::TGA_OK_DCOL() &&
      (QOR_TGA_MOD::TGA_L0DCOL() < 0 || std::int64_t(QOR_TGA_MOD::TGA_L0DCOL()) + t.S > t.KA.taille()))
    r = BD_NUM_MOD::BD_HORS_BORNES("table des decollements", QOR_TGA_MOD::TGA_L0DCOL(), "memoire de travail");
  return r.empty() || BD_NUM_MOD::BD_REFUSER(t.ier, r);
}

// ---- step 2: header read first, kernel created -----------------------------------------
// The kernel is created first: it refuses maxima its zone cannot hold before
// the model's lists are sized from them.
bool STR_LIRE_ENTETE(Travail& t) {
  // A decoding pass keeps room for the structure to grow; a run gets a kernel
  // of the exact size.
  const auto& d = MDL_DIMENSIONS_STRUCTURE;
  const bool maxima = t.mode == 1 || t.N == 0 || t.B == 0;
  int code = 0;
  int type = d.type_pb, noeuds = maxima ? d.nmax_noeuds : t.N, barres = maxima ? d.nmax_barres : t.B;
  int appuis = maxima ? d.nmax_appuis : t.S;
  Q::QRN_DEF_STRUCTURE(1, type, noeuds, barres, appuis, t.WB, t.KB, code);
  if (!STR_OUVRIR_ENTETE(t, code)) return false;
  VLD_MODULE::GardeSousEntite g;
  if (!STR_T(t.max_points_lu, t.ier) || !STR_T(MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE, t.ier)) return false;
  const std::int32_t P = MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE;
  if (t.max_points_lu < 0 || P < 0 || (t.mode == 1 && P > t.max_points_lu))
    return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("nombre de points d'etude", P,
                                                                     "maximum " + std::to_string(t.max_points_lu)));
  if (!STR_T_NUMEROTATION(t)) return false;
  return STR_FERMER(t, g);
}

// A write gathers a step's records and hands them to the base a chunk at a
// time: the words are those of the transfers one value list at a time, in
// the same order (a sub-entity is a plain sequence of words), for a fraction
// of the calls. Reals go as their two words, low word first; logicals as
// -1 / 0, as the engine stores them.
class STR_Tampon {
 public:
  template <class T>
  void ajouter(const T* v, int n) {
    static_assert(sizeof(T) % sizeof(std::int32_t) == 0);
    const std::size_t d = mots_.size(), w = std::size_t(n) * (sizeof(T) / sizeof(std::int32_t));
    mots_.resize(d + w);
    if (w > 0) std::memcpy(mots_.data() + d, v, w * sizeof(std::int32_t));
  }
  template <class T>
  void ajouter(const T& v) {
    ajouter(&v, 1);
  }
  void ajouter_logique(bool v) { mots_.push_back(v ? -1 : 0); }
  // Hands the words over once a chunk is full (all of them when fin).
  bool vider(int& ier, bool fin = false) {
    if (mots_.empty() || (!fin && mots_.size() < MORCEAU)) return true;
    const bool ok = STR_T(Tableau1<std::int32_t>(mots_), ier);
    mots_.clear();
    return ok;
  }

 private:
  static constexpr std::size_t MORCEAU = std::size_t(1) << 12;
  std::vector<std::int32_t> mots_;
};

// A read takes a step's words from the base a chunk at a time and hands
// them out a value list at a time, as the transfers would. It never asks
// the base for a word beyond those the step knows the sub-entity holds
// (`reste`: the least count of words still to come, from the records left
// and their least length), so a record cut short fails where it did when it
// was read one transfer at a time.
class STR_Lecteur {
 public:
  // At least `mots` words are still to come after those handed out.
  void reste(std::int64_t mots) { surs_ = std::max(surs_, pris_ + mots); }
  template <class T>
  bool prendre(T* v, int n, int& ier) {
    static_assert(sizeof(T) % sizeof(std::int32_t) == 0);
    const std::int64_t w = std::int64_t(n) * std::int64_t(sizeof(T) / sizeof(std::int32_t));
    if (!charger(w, ier)) return false;
    if (w > 0) std::memcpy(v, mots_.data() + debut_, std::size_t(w) * sizeof(std::int32_t));
    debut_ += std::size_t(w);
    pris_ += w;
    return true;
  }
  template <class T>
  bool prendre(T& v, int& ier) {
    return prendre(&v, 1, ier);
  }
  // A logical: bit 0 of its word.
  bool prendre_logique(bool& v, int& ier) {
    std::int32_t m = 0;
    if (!prendre(m, ier)) return false;
    v = (m & 1) != 0;
    return true;
  }

 private:
  // Makes w words available, reading ahead as far as the words known to come.
  bool charger(std::int64_t w, int& ier) {
    const std::int64_t la = std::int64_t(mots_.size() - debut_);
    if (la >= w) return true;
    const std::int64_t lus = pris_ + la;  // words read from the base so far
    const std::int64_t fin = std::max(pris_ + w, std::min(lus + std::int64_t(MORCEAU), surs_));
    mots_.erase(mots_.begin(), mots_.begin() + std::ptrdiff_t(debut_));
    debut_ = 0;
    const std::size_t d = mots_.size(), a = std::size_t(fin - lus);
    mots_.resize(d + a);
    return STR_T(Tableau1<std::int32_t>(mots_.data() + d, std::int32_t(a)), ier);
  }
  static constexpr std::size_t MORCEAU = std::size_t(1) << 12;
  std::vector<std::int32_t> mots_;
  std::size_t debut_ = 0;   // first word not handed out
  std::int64_t pris_ = 0;   // words handed out
  std::int64_t surs_ = 0;   // words known to exist, from the start of the step
};

// ---- step 3: nodes ------------------------------------------------------------------------
bool STR_NOEUDS(Travail& t) {
  if (!STR_OUVRIR(t, SE_NOEUDS)) return false;
  VLD_MODULE::GardeSousEntite g;
  std::array<double, 3> x{};
  STR_Tampon tampon;
  STR_Lecteur lecteur;
  lecteur.reste(std::int64_t(t.N) * t.dim * 2);
  for (int i = 1; i <= t.N; ++i) {
    int code = 0;
    if (t.ecriture) {
      Q::QRN_DEF_LECT_NOEUDS(0, i, x, t.WB, t.KB, code);
      tampon.ajouter(x.data(), t.dim);
      if (!tampon.vider(t.ier)) return false;
      continue;
    }
    if (!lecteur.prendre(x.data(), t.dim, t.ier)) return false;
    Q::QRN_DEF_LECT_NOEUDS(1, i, x, t.WB, t.KB, code);
    if (code == FACADE_PLEIN) {
      t.ier = STR_NOYAU_PLEIN;
      return false;
    }
  }
  if (!tampon.vider(t.ier, true)) return false;
  return STR_FERMER(t, g);
}

// ---- step 4: supports -----------------------------------------------------------------------
bool STR_APPUIS(Travail& t) {
  if (!STR_OUVRIR(t, SE_APPUIS)) return false;
  VLD_MODULE::GardeSousEntite g;
  std::array<std::int32_t, 8> entiers{};  // kind, node, NDL flags
  std::array<double, 21> raideurs{};
  std::array<double, 3> axes{};
  int code = 0;
  for (int j = 1; j <= t.S && code == 0; ++j) {
    if (t.ecriture) {
      entiers.fill(0);
      Q::QRN_DEF_LECT_APPUI_RIGID(0, j, entiers[1], std::span(entiers).subspan(2), t.KB, code);
      if (code == 0) {
        if (!STR_T(Tableau1<std::int32_t>(entiers.data(), t.ndl + 2), t.ier)) return false;
      } else if (code == FACADE_APPUI_NON_RIGIDE) {
        code = 0;
        raideurs.fill(0);
        axes.fill(0);
        Q::QRN_DEF_LECT_APPUI_ELAST(0, j, entiers[1], raideurs, t.WB, t.KB, code, axes);
        entiers[0] = 1;
        if (!STR_T(Tableau1<std::int32_t>(entiers.data(), 2), t.ier) ||
            !STR_T(Tableau1<double>(raideurs.data(), t.h), t.ier) ||
            !STR_T(Tableau1<double>(axes.data(), t.dim), t.ier))
          return false;
      }
    } else {
      if (!STR_T(Tableau1<std::int32_t>(entiers.data(), 2), t.ier)) return false;
      if (entiers[0] != 0 && entiers[0] != 1)
        return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("genre de l'appui", entiers[0], "0 ou 1"));
      if (entiers[0] == 0) {
        if (!STR_T(Tableau1<std::int32_t>(entiers.data() + 2, t.ndl), t.ier)) return false;
        Q::QRN_DEF_LECT_APPUI_RIGID(1, j, entiers[1], std::span(entiers).subspan(2), t.KB, code);
      } else {
        if (!STR_T(Tableau1<double>(raideurs.data(), t.h), t.ier) ||
            !STR_T(Tableau1<double>(axes.data(), t.dim), t.ier))
          return false;
        Q::QRN_DEF_LECT_APPUI_ELAST(1, j, entiers[1], raideurs, t.WB, t.KB, code, axes);
      }
      if (code != FACADE_PLEIN) code = 0;
    }
  }
  return STR_FERMER_CODE(t, g, code);
}

// ---- step 5: bars -------------------------------------------------------------------------------
bool STR_BARRES(Travail& t) {
  if (!STR_OUVRIR(t, SE_BARRES)) return false;
  VLD_MODULE::GardeSousEntite g;
  const int n = t.dim == 2 ? 7 : 8;
  const int r = t.dim == 2 ? 4 : 7;
  std::array<std::int32_t, 8> ix{};
  std::array<double, 7> x{};
  const std::span<double> e1(x.data(), 3), e2(x.data() + t.dim, 3);
  double& beta = x[std::size_t(2 * t.dim)];
  int code = 0;
  STR_Tampon tampon;
  STR_Lecteur lecteur;
  lecteur.reste(std::int64_t(t.B) * (n + 2 * r));
  for (int i = 1; i <= t.B && code == 0; ++i) {
    if (t.ecriture) {
      ix.fill(0);
      x.fill(0);
      Q::QRN_DEF_LECT_NOEUDS_BAR(0, i, ix[0], std::span(ix).subspan(1, 2), t.WB, t.KB, code);
      if (code == FACADE_BARRE_INDEFINIE) {
        code = 0;
        ix.fill(0);
      } else if (code == 0) {
        Q::QRN_DEF_LECT_EXC_BAR(0, i, ix[3], e1, ix[4], e2, t.WB, t.KB, code);
        if (code == 0) Q::QRN_DEF_LECT_ARTICULATION_BAR(0, i, ix[5], ix[6], t.WB, t.KB, code);
        if (code == 0 && t.dim == 3) Q::QRN_DEF_LECT_ROT_BETA(0, i, ix[7], beta, t.WB, t.KB, code);
      }
      if (code != 0) break;
      tampon.ajouter(ix.data(), n);
      tampon.ajouter(x.data(), r);
      if (!tampon.vider(t.ier)) return false;
    } else {
      if (!lecteur.prendre(ix.data(), n, t.ier) || !lecteur.prendre(x.data(), r, t.ier)) return false;
      if (ix[0] != 0 && ix[0] != 2)
        return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("noeuds de la barre", ix[0], "0 ou 2"));
      if (ix[0] != 2) continue;
      Q::QRN_DEF_LECT_NOEUDS_BAR(1, i, ix[0], std::span(ix).subspan(1, 2), t.WB, t.KB, code);
      if (code != FACADE_PLEIN) Q::QRN_DEF_LECT_EXC_BAR(1, i, ix[3], e1, ix[4], e2, t.WB, t.KB, code);
      if (code != FACADE_PLEIN) Q::QRN_DEF_LECT_ARTICULATION_BAR(1, i, ix[5], ix[6], t.WB, t.KB, code);
      if (code != FACADE_PLEIN && t.dim == 3) Q::QRN_DEF_LECT_ROT_BETA(1, i, ix[7], beta, t.WB, t.KB, code);
      if (code != FACADE_PLEIN) code = 0;
    }
  }
  if (!tampon.vider(t.ier, true)) return false;
  return STR_FERMER_CODE(t, g, code);
}

// ---- step 6: mechanical characteristics ----------------------------------------------------------
// The special-bar table is 4 rows of NDL + 1 values held column by column;
// the record stores it row by row.
void STR_SPECIAL_VERS_LIGNES(const std::array<double, 4 * 7>& tab, int ndl, std::vector<double>& lignes) {
  const int nc = ndl + 1;
  lignes.assign(std::size_t(4 * nc), 0.0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < nc; ++c) lignes[std::size_t(r * nc + c)] = tab[std::size_t(r + 4 * c)];
}
void STR_LIGNES_VERS_SPECIAL(const std::vector<double>& lignes, int ndl, std::array<double, 4 * 7>& tab) {
  const int nc = ndl + 1;
  tab.fill(0.0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < nc; ++c) tab[std::size_t(r + 4 * c)] = lignes[std::size_t(r * nc + c)];
}

// A bar's record: 5 descriptor words, E, G, the law's c reals, the special
// flag and, for a special bar, its rows; at least 10 words.
constexpr std::int64_t STR_MOTS_MIN_CARAS = 5 + 2 * 2 + 1;

bool STR_CARACTERISTIQUES(Travail& t) {
  if (!STR_OUVRIR(t, SE_CARAS)) return false;
  VLD_MODULE::GardeSousEntite g;
  std::array<std::int32_t, 5> desc{};  // 4 descriptor words and the count c
  std::vector<double> lignes(std::size_t(4 * (t.ndl + 1)), 0.0);
  // One law for every bar: a read fills its fields again but for the law's
  // reals, whose part the previous bar used is cleared, and the special
  // table, cleared only after a special bar.
  MDL_MODELE_MOD::LoiBarre l;
  int sales = 0;                 // law reals of the previous bar read
  bool special_sale = false;     // the special table holds a special bar's rows
  STR_Tampon tampon;
  STR_Lecteur lecteur;
  lecteur.reste(std::int64_t(t.B) * STR_MOTS_MIN_CARAS);
  t.descripteurs.clear();
  if (t.ecriture) t.descripteurs.reserve(std::size_t(t.B));
  int code = 0;
  for (int i = 1; i <= t.B && code == 0; ++i) {
    desc.fill(0);
    if (t.ecriture) {
      MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(i, t.WB, t.KB, l);
      code = l.ier == FACADE_SANS_CARAS ? 0 : l.ier;
      if (code != 0) break;
      std::copy(l.type.begin(), l.type.end(), desc.begin());
      desc[4] = STR_NB_REELS_LOI(desc.data(), t.ndl, t.dim);
      t.descripteurs.push_back({desc[0], desc[1], desc[2], desc[3]});
      const int genre = desc[0];
      const int c = std::clamp<int>(desc[4], 0, genre == 1 ? NB_CARASGEOM1 : NB_CARASGEOM2);
      tampon.ajouter(desc.data(), 5);
      tampon.ajouter(l.modules.data(), 2);
      if (genre == 1) tampon.ajouter(l.g1.data(), c);
      if (genre == 2) tampon.ajouter(l.g2.data(), c);
      tampon.ajouter_logique(l.special);
      if (genre == 3) {
        STR_SPECIAL_VERS_LIGNES(l.tab_special, t.ndl, lignes);
        tampon.ajouter(lignes.data(), int(lignes.size()));
      }
      if (!tampon.vider(t.ier)) return false;
      continue;
    }
    std::fill(l.g1.begin(), l.g1.begin() + std::min<int>(sales, NB_CARASGEOM1), 0.0);
    std::fill(l.g2.begin(), l.g2.begin() + std::min<int>(sales, NB_CARASGEOM2), 0.0);
    sales = 0;
    if (!lecteur.prendre(desc.data(), 5, t.ier) || !lecteur.prendre(l.modules.data(), 2, t.ier)) return false;
    const int genre = desc[0];
    if (genre < 0 || genre > 3 || desc[4] != STR_NB_REELS_LOI(desc.data(), t.ndl, t.dim))
      return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("loi de section de la barre", i,
                                                                       "genre " + std::to_string(genre)));
    const int c = std::clamp<int>(desc[4], 0, genre == 1 ? NB_CARASGEOM1 : NB_CARASGEOM2);
    // This record's words left, then the least of the records after it.
    lecteur.reste((genre == 1 || genre == 2 ? 2 * c : 0) + 1 + (genre == 3 ? 2 * std::int64_t(lignes.size()) : 0) +
                  std::int64_t(t.B - i) * STR_MOTS_MIN_CARAS);
    if (genre == 1 && !lecteur.prendre(l.g1.data(), c, t.ier)) return false;
    if (genre == 2 && !lecteur.prendre(l.g2.data(), c, t.ier)) return false;
    if (genre == 1 || genre == 2) sales = c;
    if (!lecteur.prendre_logique(l.special, t.ier)) return false;
    if (genre == 3 && !lecteur.prendre(lignes.data(), int(lignes.size()), t.ier)) return false;
    if (genre == 3) {
      STR_LIGNES_VERS_SPECIAL(lignes, t.ndl, l.tab_special);
      special_sale = true;
    } else if (special_sale) {
      l.tab_special.fill(0.0);
      special_sale = false;
    }
    if (genre != 0) {
      std::array<int, 4> type{desc[0], desc[1], desc[2], desc[3]};
      Q::QRN_CARA_RDM_BAR(1, i, type, l.modules, l.g1, l.g2, l.special, l.tab_special, t.WB, t.KB, code);
      if (code != FACADE_PLEIN) code = 0;
    }
  }
  if (!tampon.vider(t.ier, true)) return false;
  return STR_FERMER_CODE(t, g, code);
}

// ---- step 7: study points -------------------------------------------------------------------------
bool STR_POINTS(Travail& t) {
  std::int32_t& P = MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE;
  if (!t.ecriture) {
    std::int32_t nmax = t.mode == 1 ? t.max_points_lu : P;
    int code = 0;
    if (nmax >= 1) Q::QRN_DEF_LECT_NB_MAX_PTE(1, nmax, t.KB, code);
    if (code == FACADE_PLEIN) {
      t.ier = STR_NOYAU_PLEIN;
      return false;
    }
  } else {
    std::fill(PRS_MOD::PRS_NB_PE.begin(), PRS_MOD::PRS_NB_PE.end(), 0);
  }
  if (P < 1) return true;
  if (!STR_OUVRIR(t, SE_POINTS)) return false;
  VLD_MODULE::GardeSousEntite g;
  const int option = (t.mode == 1 || t.mode == 18) ? 2 : 1;
  std::int32_t k = 0;
  int code = 0;
  STR_Tampon tampon;
  STR_Lecteur lecteur;
  lecteur.reste(std::int64_t(P) * 5);  // 3 integers and a real a point
  for (int i = 1; i <= P && code == 0; ++i) {
    std::array<std::int32_t, 3> e{};  // bar, abscissa kind, point kind
    double abscisse = 0;
    if (t.ecriture) {
      Q::QRN_DEF_LECT_PTETUD_BAR(0, i, e[0], e[1], abscisse, e[2], t.WB, t.KB, code);
      if (code != 0 || e[0] == 0) continue;
      ++k;
      if (e[0] <= std::int32_t(PRS_MOD::PRS_NB_PE.size())) ++PRS_MOD::PRS_NB_PE[std::size_t(e[0] - 1)];
      tampon.ajouter(e.data(), 3);
      tampon.ajouter(abscisse);
      if (!tampon.vider(t.ier)) return false;
    } else {
      if (!lecteur.prendre(e.data(), 3, t.ier) || !lecteur.prendre(abscisse, t.ier)) return false;
      Q::QRN_DEF_LECT_PTETUD_BAR(option, i, e[0], e[1], abscisse, e[2], t.WB, t.KB, code);
      if (code != FACADE_PLEIN) code = 0;
    }
  }
  if (!tampon.vider(t.ier, true)) return false;
  if (!STR_FERMER(t, g)) return false;
  if (t.ecriture) P = k;
  t.ier = code;
  return code == 0;
}

// ---- step 8: bar fibres -------------------------------------------------------------------------------
bool STR_BARRES_FIBRES(Travail& t) {
  if (!STR_OUVRIR(t, SE_FIBRES)) return false;
  VLD_MODULE::GardeSousEntite g;
  // A read gives a record to every bar the structure may hold (a project
  // opened by a fresh run has none yet).
  if (!t.ecriture) MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB_ETENDRE(std::max(t.B, MDL_DIMENSIONS_STRUCTURE.nmax_barres));
  MDL_BAR_FIBRE_MOD::ValeursVW vw;
  MDL_MODELE_MOD::LoiBarre l;
  STR_Tampon tampon;
  STR_Lecteur lecteur;
  lecteur.reste(t.B);  // one word a bar at least: its state
  const bool descripteurs = std::int64_t(t.descripteurs.size()) == t.B;
  for (int i = 1; i <= t.B; ++i) {
    const MDL_BAR_FIBRE_MOD::BAR_FIB* r = MDL_BAR_FIBRE_MOD::MDL_FIBRE_BARRE(i);
    if (t.ecriture) {
      // State 0 for a bar without fibres; else 1, m and the m values, m
      // following from the bar's law.
      if (r == nullptr || !r->ACTIF) {
        tampon.ajouter(std::int32_t(0));
      } else {
        std::array<std::int32_t, 4> desc{};
        if (descripteurs) {
          desc = t.descripteurs[std::size_t(i - 1)];
        } else {
          MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(i, t.WB, t.KB, l);
          std::copy(l.type.begin(), l.type.end(), desc.begin());
        }
        const std::int32_t m = STR_NB_FIBRES(desc.data(), t.dim);
        const std::size_t n = r->VW ? r->VW->size() : 0;
        if (std::int64_t(n) != m) {
          t.ier = STR_FIBRES;
          return false;
        }
        tampon.ajouter(std::int32_t(1));
        tampon.ajouter(m);
        if (n > 0) tampon.ajouter(r->VW->data(), int(n));
      }
      if (!tampon.vider(t.ier)) return false;
      continue;
    }
    std::int32_t etat = 0, m = 0;
    if (!lecteur.prendre(etat, t.ier)) return false;
    if (etat != 0 && etat != 1) continue;
    if (etat == 1) {
      lecteur.reste(1 + (t.B - i));
      if (!lecteur.prendre(m, t.ier)) return false;
      if (m < 0 || m > NB_MAX_FIBRES)
        return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("fibres de la barre", i,
                                                                         std::to_string(m) + " valeurs"));
      vw.resize(std::size_t(m));
      lecteur.reste(2 * std::int64_t(m) + (t.B - i));
      if (!lecteur.prendre(vw.data(), m, t.ier)) return false;
    }
    // The bar's record: a bar the table did not hold yet starts empty; state
    // 0 only marks it inactive.
    auto& f = MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB.LST_BAR_FIB[std::size_t(i - 1)];
    if (r == nullptr) f = MDL_BAR_FIBRE_MOD::BAR_FIB{};
    f.ACTIF = etat == 1;
    if (etat == 1) {
      f.VW = vw;
      f.NB_VW = std::int32_t(vw.size());
    }
  }
  if (!tampon.vider(t.ier, true)) return false;
  return STR_FERMER(t, g);
}

// Transfers left out of the decoding state's fingerprint while it lives.
struct HorsEmpreinte {
  bool avant = VLD_EMPREINTE_SUSPENDRE(true);
  ~HorsEmpreinte() { VLD_EMPREINTE_SUSPENDRE(avant); }
};

// ---- step 9: run list -------------------------------------------------------------------------------
bool STR_LISTE_RUN(Travail& t) {
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  // The run list is read by the runs, not by a restore of the decoding
  // state: it stays out of the state's fingerprint.
  HorsEmpreinte hors;
  if (!STR_OUVRIR(t, SE_LISTE)) return false;
  VLD_MODULE::GardeSousEntite g;
  if (!STR_T(e.nb_liste, t.ier)) return false;
  if (!t.ecriture && (e.nb_liste < 0 || e.nb_liste > e.capacite_liste ||
                      (e.nb_liste > 0 && (e.origine_liste < 1 ||
                                          std::int64_t(e.origine_liste) + e.nb_liste - 1 > t.VA.taille()))))
    return BD_NUM_MOD::BD_REFUSER(t.ier, BD_NUM_MOD::BD_HORS_BORNES("liste du calcul", e.nb_liste,
                                                                     "capacite " + std::to_string(e.capacite_liste)));
  if (e.nb_liste > 0) {
    int iv = 0;
    VLD_MODULE::GEN_TRANSFERT_REELD_TAB(t.VA, e.origine_liste, e.nb_liste, iv);
    if (!STR_BD(iv, t.ier)) return false;
  }
  return STR_FERMER(t, g);
}

// ---- step 10: header written last ---------------------------------------------------------------
bool STR_ECRIRE_ENTETE(Travail& t) {
  std::int32_t nmax = 0;
  int code = 0;
  Q::QRN_DEF_LECT_NB_MAX_PTE(0, nmax, t.KB, code);
  if (!STR_OUVRIR_ENTETE(t, code)) return false;
  VLD_MODULE::GardeSousEntite g;
  if (!STR_T(nmax, t.ier) || !STR_T(MDL_MODELE_MOD::MDL_NB_POINTS_ETUDE, t.ier)) return false;
  if (!STR_T_NUMEROTATION(t)) return false;
  return STR_FERMER(t, g);
}

// ---- step 11: records kept beside the structure ---------------------------------------------------
std::array<TransfertRecord, 3>& STR_RECORDS() {
  static std::array<TransfertRecord, 3> records;
  return records;
}

void STR_HORS_CONNEXION(Travail& t) {
  const int sens = t.ecriture ? 0 : 1;
  const int m = t.mode;
  const bool complet = m == 0 || m == 1 || STR_MODE_LECTURE_RUN(m);
  const auto& r = STR_RECORDS();
  if (t.B >= 1 && STR_MODE_DANS(m, {0, 1, 10, 17, 23}) && r[REC_SECTIONS_FEU]) {
    r[REC_SECTIONS_FEU](sens, t.B, t.ier);
    if (t.ier != 0) return;
  }
  if (t.B >= 1 && complet && r[REC_MATERIAUX_BARRES]) {
    r[REC_MATERIAUX_BARRES](sens, t.B, t.ier);
    if (t.ier != 0) return;
  }
  if (complet && r[REC_CABLES]) {
    // The cables' tension states change in every run that tensions a cable:
    // like the run list, they stay out of the state's fingerprint.
    HorsEmpreinte hors;
    r[REC_CABLES](sens, t.B, t.ier);
  }
}

// The steps of a mode, in their order; false at the first that fails.
bool STR_ETAPES(Travail& t) {
  const int mode = t.mode;
  const bool run = STR_MODE_LECTURE_RUN(mode);
  const bool dessus = mode != 10 && mode != 24;  // nodes and supports
  bool ok = true;
  if (ok && !t.ecriture) ok = STR_VERIFIER_TAILLES(t);
  if (ok && !t.ecriture && mode != 10) ok = STR_LIRE_ENTETE(t);
  if (ok && t.N >= 1 && dessus) ok = STR_NOEUDS(t);
  if (ok && t.S >= 1 && dessus) ok = STR_APPUIS(t);
  if (ok && t.B >= 1 && (mode <= 2 || run)) ok = STR_BARRES(t);
  if (ok && t.B >= 1 && (mode <= 1 || (mode >= 17 && mode <= 25))) ok = STR_CARACTERISTIQUES(t);
  if (ok && (mode <= 1 || run)) ok = STR_POINTS(t);
  if (ok && t.B >= 1 && (mode <= 1 || run)) ok = STR_BARRES_FIBRES(t);
  if (ok && (mode == 0 || mode == 10 || run)) ok = STR_LISTE_RUN(t);
  if (ok && mode == 0) ok = STR_ECRIRE_ENTETE(t);
  return ok;
}

}  // namespace

void STR_RECONSTRUIRE_NOYAU(VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, bool& erreur) {
  erreur = false;
  int type = 0, n = 0, b = 0, s = 0, code = 0;
  Q::QRN_DEF_STRUCTURE(0, type, n, b, s, WB, KB, code);
  int ier = 0;
  QOR_ECRIRELIRE_STRUCTURE_BD(0, VA, KA, WB, KB, ier);
  auto lire = [&] {
    // The kernel zone emptied: its descriptor cleared behind a new stack header.
    std::int32_t taille = 0, sommet = 0, haut = 0, util = 0;
    int st = 0;
    VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, haut, util, KB, st);
    for (std::int64_t i = 1; i <= std::min<std::int64_t>(KB.taille(), 256); ++i) KB(i) = 0;
    VAKA_MOD::VAKA_INITIALISER(taille, util, KB, st);
    QOR_ECRIRELIRE_STRUCTURE_BD(1, VA, KA, WB, KB, ier);
  };
  const auto d = MDL_DIMENSIONS_STRUCTURE;
  const bool ecrite = ier == 0;  // the kernel is untouched until the structure is in the base
  if (ecrite) lire();
  if (ier == 0) return;
  erreur = true;
  QORERR_MOD::QORERR_SIGNALER(1125, 0, 0,
                     std::to_string(d.nmax_noeuds) + " " + std::to_string(d.nmax_barres) + " " +
                         std::to_string(d.nmax_appuis) + " (structure de calcul gardee a " + std::to_string(n) + " " +
                         std::to_string(b) + " " + std::to_string(s) + ")");
  auto& m_d = MDL_DIMENSIONS_STRUCTURE;
  m_d.nmax_noeuds = n, m_d.nmax_barres = b, m_d.nmax_appuis = s;
  if (ecrite) lire();
}

void STR_INSTALLER_RECORD(RecordVoisin r, TransfertRecord t) { STR_RECORDS()[std::size_t(r)] = std::move(t); }
void STR_RECORDS_PAR_DEFAUT() { STR_RECORDS() = {}; }

int STR_NB_REELS_LOI(const std::int32_t desc[4], int ndl, int dim) {
  const int w3 = std::clamp<int>(desc[2], 1, 4);
  std::int64_t n = 0;
  switch (desc[0]) {
    case 1: n = (ndl + 2 * std::int64_t(desc[1]) + 1) * LGCAR[w3 - 1]; break;
    case 2: n = 2 * dim + 2 + (2 * dim - 1) * std::int64_t(desc[3]) + (dim == 3 ? 3 : 0); break;
    default: break;
  }
  // Descriptors read from a damaged record may hold any value: the count
  // saturates instead of overflowing.
  return int(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

int STR_NB_FIBRES(const std::int32_t desc[4], int dim) {
  int m = 2 * dim - 2;
  if (desc[0] == 1) m *= LGCAR[std::clamp<int>(desc[2], 1, 4) - 1];
  return std::min(m, NB_MAX_FIBRES);
}

void QOR_ECRIRELIRE_STRUCTURE_BD(int mode, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = STR_OK;
  if (!STR_MODE_DANS(mode, {0, 1, 2, 10}) && !(mode >= 17 && mode <= 25)) {
    ier = STR_MODE_INCONNU;
    return;
  }
  const auto& d = MDL_DIMENSIONS_STRUCTURE;
  Travail t{.mode = mode, .ecriture = mode == 0 || mode == 24, .acces = (mode == 0 || mode == 24) ? 4 : 3,
            .slot = BD_NUM_MOD::BD_NIVEAU_CONNEXION + 1, .VA = VA, .WB = WB, .KA = KA, .KB = KB,
            .N = d.nb_noeuds, .B = d.nb_barres, .S = d.nb_appuis, .dim = d.dim, .ndl = d.ndl,
            .h = d.ndl * (d.ndl + 1) / 2, .max_points_lu = 0, .descripteurs = {}, .ier = ier};
  {
    int iv = 0;
    VLD_MODULE::VELD_OUVRIR_CONNEXION(BD_NUM_MOD::BD_NUM_BASE, t.slot, "+k", iv);
    if (!STR_BD(iv, ier)) return;
    VLD_MODULE::GardeConnexion gc(t.slot);
    bool ok = false;
    try {
      ok = STR_ETAPES(t);
    } catch (const std::bad_alloc&) {
      // The model's lists for the sizes read: the program's memory is short.
      ok = BD_NUM_MOD::BD_REFUSER(ier, "memoire insuffisante pour les tables de la structure");
    }
    if (!ok) return;
    int iv2 = 0;
    gc.fermer(iv2);
    if (!STR_BD(iv2, ier)) return;
  }
  STR_HORS_CONNEXION(t);
}

}  // namespace BD_ECRIRE_LIRE_STR_BD_MOD
