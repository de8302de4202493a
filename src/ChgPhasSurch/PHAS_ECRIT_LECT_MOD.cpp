// The phasing state tables: the writer and the reader make the same
// transfers in the order of the header's table; the reader restores what it
// reads into the present structure. The results copy of a phase into a state.
#include "ChgPhasSurch/PHAS_ECRIT_LECT_MOD.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace PHAS_ECRIT_LECT_MOD {

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;
using namespace PHAS_GERE_MOD;
using MDL_MODELE_MOD::MDL_NB_COORD;
using MDL_MODELE_MOD::MDL_NB_DDL;
using Vect = std::array<double, 6>;

enum : int { MSG_NOEUD = 2027, MSG_APPUI = 2028, MSG_BARRE = 2029, ETAT_DECALAGE = 4 };
constexpr std::int32_t APPUI_RIGIDE = 0, APPUI_ELASTIQUE = 1;
constexpr int MAT_ECRITURE = 2;

bool PEL_ECHEC(int iv) { return (iv & 1) != 0; }

// One transfer in the open sub-entity, both directions; false after a failure.
template <class T>
bool PEL_T(T&& v) {
  int iv = 0;
  VLD_MODULE::GEN_TRANSFERT(std::forward<T>(v), iv);
  return !PEL_ECHEC(iv);
}
bool PEL_REELS(std::span<double> v) { return PEL_T(VLD_MODULE::Tableau1<double>(v)); }
bool PEL_ENTIERS(std::span<std::int32_t> v) { return PEL_T(VLD_MODULE::Tableau1<std::int32_t>(v)); }

bool PEL_FEU(int type) {
  namespace R = QOR_RESU_RESULTATS;
  return type == R::RES_FEU || type == R::RES_ETAT_FEU;
}

// The results kind of the tables a restore reads. A fire case continues a
// phase from the construction phasing's table ("+phs"): the fire tables of
// phases ("+phi") are keyed by the fire case that wrote them, not by a
// phase. Its states are keyed by their own numbers, in "+eti".
int PEL_TYPE_SOURCE(int type, int mode) {
  return mode == LIRE_PHASE && PEL_FEU(type) ? int(QOR_RESU_RESULTATS::RES_PHASAGE) : type;
}

std::string PEL_CONNEXION(int type, int mode) {
  const bool feu = PEL_FEU(type);
  const bool etat = mode == LIRE_ETAT || mode == ECRIRE_ETAT;
  return etat ? (feu ? "+eti" : "+ets") : (feu ? "+phi" : "+phs");
}

// The date of the last load solved before the table was written, kept beside
// it under the same key (the date changes cut their intervals from it, so a
// continued phase creeps in the steps of the phase it continues). A table
// stored without it continues from its own date.
std::string PEL_CONNEXION_CHARGEMENT(int type, int mode) {
  std::string nom = PEL_CONNEXION(type, mode);
  nom.back() = nom.back() == 'i' ? 'j' : 'd';
  return nom;
}

// The jumps of the study points' forces to the bar's side
// (PHAS_GERE_SAUT_SE), kept beside the table under the same key. A table
// stored without them has no jump.
std::string PEL_CONNEXION_SAUTS(int type, int mode) {
  std::string nom = PEL_CONNEXION(type, mode);
  nom.back() = nom.back() == 'i' ? 'k' : 'c';
  return nom;
}

struct Contexte {
  int mode = LIRE_PHASE;
  bool etat = false;       // a state table: messages 2031..2034
  std::int32_t cle = 0;
  int type = 0;                // the results kind of the running case
  int type_source = 0;         // that of the tables read (PEL_TYPE_SOURCE)
  std::int32_t phase = 0;      // the running phase
  std::int32_t phase_table = 0;  // the phase the table was written in (read from its header)
  VUES::VueK KA;
  VUES::VueV WB;
  VUES::VueK KB;
  std::size_t n = 0, dim = 0;
  int statut = PEL_OK;     // a restore's own status (some steps go on after it)
  // The bars the restore puts into service, activated once the table's
  // sub-entity is closed: an activation may read the base (a bar with a
  // fire section reads its section and material), which no read may do
  // while another sub-entity is open.
  std::vector<std::int32_t> barres_a_activer;
  // The study points whose results the restore has set (their jumps follow).
  std::vector<std::int32_t> points_restaures;
  std::span<double> N(Vect& v) const { return std::span<double>(v.data(), n); }
};

// Message `numero` (phase table) or its state form, user number and key.
void PEL_REDEFINI(const Contexte& c, int numero, std::int32_t num) {
  QORERR_MOD::QORERR_SIGNALER(numero + (c.etat ? ETAT_DECALAGE : 0), num, c.cle);
}


// A support's definition as the kernel holds it.
struct DefAppui {
  std::int32_t genre = APPUI_RIGIDE;
  int noeud = 0;
  std::array<int, 6> dirs{};
  std::array<double, 21> demi{};
  std::array<double, 3> axes{};
};
DefAppui PEL_LIRE_APPUI(const Contexte& c, std::int32_t j) {
  DefAppui d;
  int e = 0;
  QRN::QRN_DEF_LECT_APPUI_RIGID(0, j, d.noeud, std::span<int>(d.dirs.data(), c.n), c.KB, e);
  if (e == QRN::APP_NON_DEFINI) {
    d.genre = APPUI_ELASTIQUE;
    QRN::QRN_DEF_LECT_APPUI_ELAST(0, j, d.noeud, std::span<double>(d.demi.data(), c.n * (c.n + 1) / 2), c.WB, c.KB,
                                  e, std::span<double>(d.axes.data(), c.dim));
  }
  return d;
}

// The creep fibres of a study point: their count and columns (the fibres'
// data, DIM columns, then their 9 columns of creep history, F reals each),
// from the creep module; none without it or for a bar that does not creep.
void PEL_LIRE_FIBRES(const Contexte& c, std::int32_t barre, std::int32_t point, std::int32_t& nb,
                     std::vector<double>& colonnes) {
  nb = 0;
  colonnes.clear();
  auto& f = CHG_VOISINS_FLUAGE_MOD::VOISINS();
  if (!f.FB0_LIRE_FIBRES_ETAT.installee()) return;
  int e = 0;
  f.FB0_LIRE_FIBRES_ETAT(barre, point, nb, colonnes, e);
  if (e != 0 || nb < 0 || colonnes.size() != std::size_t(nb) * (c.dim + 9)) nb = 0, colonnes.clear();
}

// The cables' entry for a word of the state table (none without cables).
int PEL_APPEL_CABLES(const Contexte& c, std::int32_t mot) {
  const auto entree = CHGPHAS_EXECUTE_MOD::CHGPHAS_ENTREE_CABLES();
  if (entree == nullptr) return -1;
  CHGPHAS_EXECUTE_MOD::InstructionCables in;
  in.mot = mot;
  in.cas = in.cas_tables = c.phase;
  in.type_resultat = c.type;
  in.type_source = c.type_source;
  in.phasage = true;
  in.KA = c.KA, in.WB = c.WB, in.VB = c.WB, in.KB = c.KB;
  in.etat_mode = c.mode, in.etat_cle = c.cle, in.etat_phase = c.phase_table;
  double rapport = 0.0;
  int e = 0;
  entree(in, rapport, e);
  return e;
}

// Item 7: the entries of the cables' tension states. Without cables in the
// program, none written; a table that holds some does not match.
bool PEL_CABLES_ENTREES(Contexte& c) {
  const int e = PEL_APPEL_CABLES(c, CHGPHAS_EXECUTE_MOD::CABLES_ETAT);
  if (e == -1) {
    std::int32_t nb_cables = 0;
    if (!PEL_T(nb_cables)) return false;
    if (nb_cables > 0 && c.statut == PEL_OK) c.statut = PEL_CABLES;
    return true;
  }
  if (e == PEL_CABLES && c.statut == PEL_OK) c.statut = PEL_CABLES;
  return e == PEL_OK || e == PEL_CABLES;
}

// ==== writing ==================================================================================

bool PEL_ECRIRE(Contexte& c) {
  using namespace MDL_MODELE_MOD;
  const bool decol = QOR_TGA_MOD::TGA_OK_DCOL();
  std::array<std::int32_t, 7> h = {std::int32_t(c.n), MDL_NB_MAX_NOEUD, MDL_NB_MAX_BAR,    MDL_NB_MAX_APPUI,
                                   MDL_NB_POINTS_ETUDE, c.phase,       decol ? 1 : 0};
  double date = PHAS_DATE_COURANTE();
  if (!PEL_ENTIERS(h) || !PEL_T(date)) return false;
  for (std::int32_t i = 1; i <= MDL_NB_MAX_NOEUD; ++i) {
    std::int32_t cpt = 0;
    int e = 0;
    PHAS_GERE_ACTIVATION_NOEUD(PHG_LIRE, i, cpt, c.KB, e);
    if (!PEL_T(cpt)) return false;
    Vect d{};
    PHAS_GERE_DEPLA_NOEUD(PHG_LIRE, i, c.N(d), c.WB, e);
    if (cpt > 0 && !PEL_REELS(c.N(d))) return false;
  }
  for (std::int32_t j = 1; j <= MDL_NB_MAX_APPUI; ++j) {
    DefAppui d = PEL_LIRE_APPUI(c, j);
    std::array<std::int32_t, 2> gn = {d.genre, d.noeud};
    bool actif = j <= MDL_NB_APPUI && PRS_MOD::PRS_EST_ACTIF_APPUI(j);
    if (!PEL_ENTIERS(gn) || !PEL_T(actif)) return false;
    if (d.genre == APPUI_RIGIDE) {
      std::array<std::int32_t, 6> dirs{};
      std::copy(d.dirs.begin(), d.dirs.end(), dirs.begin());
      if (!PEL_ENTIERS(std::span<std::int32_t>(dirs.data(), c.n))) return false;
    } else if (!PEL_REELS(std::span<double>(d.demi.data(), c.n * (c.n + 1) / 2)) ||
               !PEL_REELS(std::span<double>(d.axes.data(), c.dim))) {
      return false;
    }
    std::int32_t mot = decol ? c.KA.lire(QOR_TGA_MOD::TGA_L0DCOL() + j) : 0;
    if (decol && !PEL_T(mot)) return false;
  }
  for (std::int32_t j = 1; j <= MDL_NB_MAX_APPUI; ++j) {
    std::int32_t noeud = 0;
    int e = 0;
    PHAS_GERE_NOEUD_APPUI(PHG_LIRE, j, noeud, c.KB, e);
    std::array<std::int32_t, 2> un = {j <= MDL_NB_APPUI ? PRS_MOD::PRS_NUM_EXT_APPUI(j) : 0, noeud};
    bool actif = j <= MDL_NB_APPUI && PRS_MOD::PRS_EST_ACTIF_APPUI(j);
    if (!PEL_ENTIERS(un) || !PEL_T(actif)) return false;
    if (!actif) continue;
    int etat = 0;
    QRN::QRN_ACTIVATION_APPUI(0, j, etat, c.KB, e);
    std::int32_t k = etat;
    Vect r{}, imp{};
    PHAS_GERE_REACTIONS_APPUI(PHG_LIRE, j, c.N(r), c.WB, e);
    PHAS_GERE_DEPLAS_IMPOSES_APPUI(PHG_LIRE, j, c.N(imp), c.WB, e);
    if (!PEL_T(k) || !PEL_REELS(c.N(r)) || !PEL_REELS(c.N(imp))) return false;
  }
  for (std::int32_t b = 1; b <= MDL_NB_MAX_BAR; ++b) {
    std::int32_t num = b <= MDL_NB_BAR ? PRS_MOD::PRS_NUM_EXT_BAR(b) : 0;
    bool actif = b <= MDL_NB_BAR && PRS_MOD::PRS_EST_ACTIF_BAR(b);
    if (!PEL_T(num) || !PEL_T(actif)) return false;
    if (!actif) continue;
    MDL_VOISINS_MOD::MateriauBarre m;
    int e = 0;
    MDL_VOISINS_MOD::VOISINS().MAT_LECT_MATERIAU_BAR(0, b, m, e);
    std::array<double, 6> v = {m.E, m.Nu, m.Ro, m.Temp, m.date, m.age};
    std::int32_t nbp = 0;
    QRN::QRN_LECT_NB_PTE_BAR(b, nbp, c.KB, e);
    std::vector<int> points(std::size_t(std::max(nbp, 0)));
    QRN::QRN_LECT_NUM_PTE_BAR(b, nbp, points, c.KB, e);
    if (!PEL_T(m.materiau) || !PEL_REELS(v) || !PEL_T(nbp)) return false;
    for (int p : points) {
      std::array<std::int32_t, 4> ip = {p, 0, 0, 0};
      std::array<double, 13> xv{};
      QRN::QRN_DEF_LECT_PTETUD_BAR(0, p, ip[1], ip[2], xv[0], ip[3], c.WB, c.KB, e);
      PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_LIRE, p, std::span<double>(xv.data() + 1, 2 * c.n), c.WB, e);
      std::int32_t nb_fibres = 0;
      std::vector<double> colonnes;
      PEL_LIRE_FIBRES(c, b, p, nb_fibres, colonnes);
      if (!PEL_ENTIERS(ip) || !PEL_REELS(std::span<double>(xv.data(), 2 * c.n + 1)) || !PEL_T(nb_fibres))
        return false;
      if (nb_fibres > 0 && !PEL_REELS(colonnes)) return false;
    }
  }
  return PEL_CABLES_ENTREES(c);
}

// ==== reading ==================================================================================

// Step 5 of a restore: a stored support not active now is defined again.
void PEL_DEFINIR_APPUI(const Contexte& c, std::int32_t j, const DefAppui& d) {
  int e = 0, noeud = d.noeud;
  if (d.genre == APPUI_RIGIDE) {
    std::array<int, 6> dirs = d.dirs;
    QRN::QRN_DEF_LECT_APPUI_RIGID(1, j, noeud, std::span<int>(dirs.data(), c.n), c.KB, e);
  } else {
    std::array<double, 21> demi = d.demi;
    std::array<double, 3> axes = d.axes;
    QRN::QRN_DEF_LECT_APPUI_ELAST(1, j, noeud, std::span<double>(demi.data(), c.n * (c.n + 1) / 2), c.WB, c.KB, e,
                                  std::span<double>(axes.data(), c.dim));
  }
}

// Items 4 and 5: the supports, their definitions then their states.
bool PEL_LIRE_APPUIS(Contexte& c, std::int32_t nb, bool decol) {
  for (std::int32_t j = 1; j <= nb; ++j) {
    DefAppui d;
    std::array<std::int32_t, 2> gn{};
    bool actif = false;
    if (!PEL_ENTIERS(gn) || !PEL_T(actif)) return false;
    d.genre = gn[0], d.noeud = gn[1];
    if (d.genre == APPUI_RIGIDE) {
      std::array<std::int32_t, 6> dirs{};
      if (!PEL_ENTIERS(std::span<std::int32_t>(dirs.data(), c.n))) return false;
      std::copy(dirs.begin(), dirs.end(), d.dirs.begin());
    } else if (!PEL_REELS(std::span<double>(d.demi.data(), c.n * (c.n + 1) / 2)) ||
               !PEL_REELS(std::span<double>(d.axes.data(), c.dim))) {
      return false;
    }
    std::int32_t mot = 0;
    if (decol && !PEL_T(mot)) return false;
    const bool present = j <= MDL_MODELE_MOD::MDL_NB_APPUI && PRS_MOD::PRS_EST_ACTIF_APPUI(j);
    if (!present && d.noeud > 0) {
      PEL_DEFINIR_APPUI(c, j, d);
      if (decol && QOR_TGA_MOD::TGA_OK_DCOL()) c.KA(QOR_TGA_MOD::TGA_L0DCOL() + j) = mot;
    }
  }
  bool suite = true;  // a support that does not match ends the supports
  for (std::int32_t j = 1; j <= nb; ++j) {
    std::array<std::int32_t, 2> un{};
    bool actif = false;
    if (!PEL_ENTIERS(un) || !PEL_T(actif)) return false;
    if (!actif) continue;
    std::int32_t k = 0;
    Vect r{}, imp{};
    if (!PEL_T(k) || !PEL_REELS(c.N(r)) || !PEL_REELS(c.N(imp))) return false;
    if (!suite) continue;
    int e = 0;
    if (j <= MDL_MODELE_MOD::MDL_NB_APPUI && PRS_MOD::PRS_EST_ACTIF_APPUI(j)) {
      PEL_REDEFINI(c, MSG_APPUI, PRS_MOD::PRS_NUM_EXT_APPUI(j));
      std::int32_t noeud = 0;
      int etat = 0;
      PHAS_GERE_NOEUD_APPUI(PHG_LIRE, j, noeud, c.KB, e);
      QRN::QRN_ACTIVATION_APPUI(0, j, etat, c.KB, e);
      if (noeud != un[1] || PRS_MOD::PRS_NUM_EXT_APPUI(j) != un[0] || etat != k) {
        c.statut = PEL_INCOMPATIBLE;
        suite = false;
        continue;
      }
    } else {
      CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_APPUI(j, c.KB, e);
      if (e != 0) {
        c.statut = PEL_INCOMPATIBLE;
        suite = false;
        continue;
      }
      if (k == 0) {
        int etat = 0;
        QRN::QRN_ACTIVATION_APPUI(1, j, etat, c.KB, e);
      }
      std::int32_t noeud = un[1], cpt = 0;
      PHAS_GERE_NOEUD_APPUI(PHG_FIXER, j, noeud, c.KB, e);
      PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, noeud, cpt, c.KB, e);
    }
    PHAS_GERE_REACTIONS_APPUI(PHG_FIXER, j, c.N(r), c.WB, e);
    PHAS_GERE_DEPLAS_IMPOSES_APPUI(PHG_FIXER, j, c.N(imp), c.WB, e);
  }
  return true;
}

// Item 6: the bars, their materials and study points; the bars to activate
// noted for PEL_ACTIVER_BARRES.
bool PEL_LIRE_BARRES(Contexte& c, std::int32_t nb) {
  bool suite = true;
  for (std::int32_t b = 1; b <= nb; ++b) {
    std::int32_t num = 0;
    bool actif = false;
    if (!PEL_T(num) || !PEL_T(actif)) return false;
    if (!actif) continue;
    MDL_VOISINS_MOD::MateriauBarre m;
    std::array<double, 6> v{};
    std::int32_t nbp = 0;
    if (!PEL_T(m.materiau) || !PEL_REELS(v) || !PEL_T(nbp)) return false;
    m.E = v[0], m.Nu = v[1], m.Ro = v[2], m.Temp = v[3], m.date = v[4], m.age = v[5];
    int e = 0;
    if (suite) MDL_VOISINS_MOD::VOISINS().MAT_LECT_MATERIAU_BAR(MAT_ECRITURE, b, m, e);
    for (std::int32_t k = 0; k < nbp; ++k) {
      std::array<std::int32_t, 4> ip{};
      std::array<double, 13> xv{};
      std::int32_t nb_fibres = 0;
      if (!PEL_ENTIERS(ip) || !PEL_REELS(std::span<double>(xv.data(), 2 * c.n + 1)) || !PEL_T(nb_fibres))
        return false;
      // the fibres of creep and their history, column by column; a count of
      // fibres no record could hold is a damaged record
      const std::int32_t colonnes = nb_fibres > 0 ? std::int32_t(c.dim) + 9 : 0;
      if (!VLD_MODULE::COMPTE_VALIDE(nb_fibres, 2 * std::int64_t(colonnes))) return false;
      std::vector<double> f(static_cast<std::size_t>(std::max(nb_fibres, 0)) * std::size_t(colonnes));
      if (!f.empty() && !PEL_REELS(f)) return false;
      if (!suite) continue;
      int barre = 0, genre = 0, type = 0;
      double x = 0;
      QRN::QRN_DEF_LECT_PTETUD_BAR(0, ip[0], barre, genre, x, type, c.WB, c.KB, e);
      if (barre != ip[1] || genre != ip[2] || type != ip[3] || x != xv[0]) {
        c.statut = PEL_POINT;
        suite = false;
        continue;
      }
      PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE(PHG_FIXER, ip[0], std::span<double>(xv.data() + 1, 2 * c.n), c.WB, e);
      c.points_restaures.push_back(ip[0]);
      // handed back to the creep module, which continues their history
      auto& fl = CHG_VOISINS_FLUAGE_MOD::VOISINS();
      if (nb_fibres > 0 && fl.FB0_FIXER_FIBRES_ETAT.installee()) {
        fl.FB0_FIXER_FIBRES_ETAT(b, ip[0], nb_fibres, f, e);
        if (e != 0) {
          c.statut = PEL_POINT;
          suite = false;
        }
      }
    }
    if (!suite) continue;
    if (b <= MDL_MODELE_MOD::MDL_NB_BAR && PRS_MOD::PRS_EST_ACTIF_BAR(b)) {
      PEL_REDEFINI(c, MSG_BARRE, num);
      continue;
    }
    c.barres_a_activer.push_back(b);
  }
  return true;
}

// The end of item 6, after the table's sub-entity is closed: each restored
// bar activated at the current date and its end nodes counted; the first
// failure stops them (status PEL_INCOMPATIBLE).
void PEL_ACTIVER_BARRES(Contexte& c) {
  for (const std::int32_t b : c.barres_a_activer) {
    int e = 0;
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_BARRE(true, b, PHAS_DATE_COURANTE(), c.WB, c.KB, e);
    if (e != 0) {
      c.statut = PEL_INCOMPATIBLE;
      return;
    }
    std::array<int, 2> jt{};
    int nbn = 0;
    QRN::QRN_DEF_LECT_NOEUDS_BAR(0, b, nbn, jt, c.WB, c.KB, e);
    for (int n : jt) {
      std::int32_t cpt = 0;
      PHAS_GERE_ACTIVATION_NOEUD(PHG_AJOUTER, n, cpt, c.KB, e);
    }
  }
}

bool PEL_LIRE(Contexte& c) {
  std::array<std::int32_t, 7> h{};
  double date = 0;
  if (!PEL_ENTIERS(h) || !PEL_T(date)) return false;
  using namespace MDL_MODELE_MOD;
  if (h[0] != std::int32_t(c.n) || h[1] > MDL_NB_MAX_NOEUD || h[2] > MDL_NB_MAX_BAR || h[3] > MDL_NB_MAX_APPUI ||
      h[4] > MDL_NB_POINTS_ETUDE || (h[6] == 1 && !QOR_TGA_MOD::TGA_OK_DCOL())) {
    c.statut = PEL_INCOMPATIBLE;
    return true;
  }
  PHAS_DATE_COURANTE() = std::max(PHAS_DATE_COURANTE(), date);
  for (std::int32_t i = 1; i <= h[1]; ++i) {
    std::int32_t cpt = 0;
    if (!PEL_T(cpt)) return false;
    if (cpt <= 0) continue;
    Vect d{};
    if (!PEL_REELS(c.N(d))) return false;
    std::int32_t present = 0;
    int e = 0;
    PHAS_GERE_ACTIVATION_NOEUD(PHG_LIRE, i, present, c.KB, e);
    if (present > 0) PEL_REDEFINI(c, MSG_NOEUD, PRS_MOD::PRS_NUM_EXT_NOEUD(i));
    PHAS_GERE_DEPLA_NOEUD(PHG_FIXER, i, c.N(d), c.WB, e);
  }
  if (!PEL_LIRE_APPUIS(c, h[3], h[6] == 1)) return false;
  if (!PEL_LIRE_BARRES(c, h[2])) return false;
  c.phase_table = h[5];
  return PEL_CABLES_ENTREES(c);
}

// The jumps record: INT the number of points whose jump is not 0, then for
// each INT its number and REAL x NDL its jump. Read back, a point's jump is
// set only when the restore has set its results.
void PEL_SAUTS(Contexte& c, VLD_ENREGISTREMENT_MOD::Transferts& t) {
  const std::int32_t nb_points = PHAS_TAB_SAUTS().nb;
  std::int32_t n = 0;
  Vect v{};
  int e = 0;
  if (!t.lecture()) {
    for (std::int32_t p = 1; p <= nb_points; ++p) {
      v = {};  // a point the table cannot give is no jump
      PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(PHG_LIRE, p, c.N(v), c.WB, e);
      if (std::any_of(v.begin(), v.end(), [](double x) { return x != 0.0; })) ++n;
    }
    t.entier(n);
    for (std::int32_t p = 1; p <= nb_points && t; ++p) {
      v = {};
      PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(PHG_LIRE, p, c.N(v), c.WB, e);
      if (std::none_of(v.begin(), v.end(), [](double x) { return x != 0.0; })) continue;
      std::int32_t numero = p;
      t.entier(numero).reels(c.N(v));
    }
    return;
  }
  if (!t.compte(n, 1 + 2 * std::int64_t(c.n))) return;
  for (std::int32_t k = 0; k < n; ++k) {
    std::int32_t p = 0;
    if (!t.entier(p).reels(c.N(v))) return;
    if (std::find(c.points_restaures.begin(), c.points_restaures.end(), p) != c.points_restaures.end())
      PHAS_GERE_RESU_MOD::PHAS_GERE_SAUT_SE(PHG_FIXER, p, c.N(v), c.WB, e);
  }
}

}  // namespace

void PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(int type, int mode, std::int32_t phase, std::int32_t second,
                                           VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = PEL_OK;
  if (mode < LIRE_PHASE || mode > ECRIRE_ETAT) {
    ier = PEL_MODE;
    return;
  }
  const bool ecrire = mode == ECRIRE_PHASE || mode == ECRIRE_ETAT;
  Contexte c;
  c.mode = mode;
  c.etat = mode == LIRE_ETAT || mode == ECRIRE_ETAT;
  c.cle = mode == ECRIRE_PHASE ? phase : second;
  c.type = type;
  c.type_source = ecrire ? type : PEL_TYPE_SOURCE(type, mode);
  c.phase = c.phase_table = phase;
  c.KA = KA, c.WB = WB, c.KB = KB;
  c.n = std::size_t(MDL_NB_DDL), c.dim = std::size_t(MDL_NB_COORD);
  namespace ENR = VLD_ENREGISTREMENT_MOD;
  auto tables = [&](ENR::Transferts& t) { t.verifier(ecrire ? PEL_ECRIRE(c) : PEL_LIRE(c)); };
  bool existe = true;
  const auto s = ecrire ? ENR::ENR_ECRIRE(PEL_CONNEXION(type, mode), c.cle, tables)
                        : ENR::ENR_LIRE(PEL_CONNEXION(c.type_source, mode), c.cle, tables, existe);
  if (!ecrire && s == ENR::ENR_OK && existe) PEL_ACTIVER_BARRES(c);
  ier = s != ENR::ENR_OK ? int(PEL_BD) : !existe ? int(PEL_ABSENT) : c.statut;
  const std::string chargement = PEL_CONNEXION_CHARGEMENT(c.type_source, mode);
  if (ecrire) {
    double date = PHAS_DATE_CHARGEMENT();
    if (ier != PEL_OK || ENR::ENR_ECRIRE(chargement, c.cle, [&](ENR::Transferts& t) { t.reel(date); }) != ENR::ENR_OK) {
      ENR::ENR_EFFACER(chargement, c.cle);
      if (ier == PEL_OK) ier = PEL_BD;
    }
  } else if (ier == PEL_OK) {
    double date = PHAS_DATE_COURANTE();
    bool stockee = false;
    if (ENR::ENR_LIRE(chargement, c.cle, [&](ENR::Transferts& t) { t.reel(date); }, stockee) != ENR::ENR_OK)
      ier = PEL_BD;
    PHAS_DATE_CHARGEMENT() = std::max(PHAS_DATE_CHARGEMENT(), std::min(date, PHAS_DATE_COURANTE()));
  }
  if (ier != PEL_OK) return;
  const std::string sauts = PEL_CONNEXION_SAUTS(c.type_source, mode);
  const auto marche_sauts = [&](ENR::Transferts& t) { PEL_SAUTS(c, t); };
  if (ecrire) {
    if (ENR::ENR_ECRIRE(sauts, c.cle, marche_sauts) != ENR::ENR_OK) {
      ENR::ENR_EFFACER(sauts, c.cle);
      ier = PEL_BD;
      return;
    }
  } else {
    bool stockes = false;
    if (ENR::ENR_LIRE(sauts, c.cle, marche_sauts, stockes) != ENR::ENR_OK) {
      ier = PEL_BD;
      return;
    }
  }
  // the cables' tension tables under the key: kept (writing), or made the
  // running case's (reading)
  const int e = PEL_APPEL_CABLES(c, CHGPHAS_EXECUTE_MOD::CABLES_ETAT_TABLES);
  if (e > 0) ier = e == PEL_MODE ? int(PEL_MODE) : int(PEL_BD);
}

}  // namespace PHAS_ECRIT_LECT_MOD

void PHAS_COPIE_RESULT_PHAS_DANS_ETAT(int type, std::int32_t phase, std::int32_t etat, std::span<const char> titre,
                                      int& ier) {
  namespace R = QOR_RESU_RESULTATS;
  R::RESU_STR r;
  R::RESU_LIRE_BD(type, phase, r, ier);
  if (ier != 0) return;
  R::RESU_FIXER_TITRE(titre, r);
  R::RESU_ECRIRE_BD(type == R::RES_FEU ? R::RES_ETAT_FEU : R::RES_ETAT, etat, r, ier);
  if (ier != 0) {
    if (ier != R::RESU_NON_FINI) QORERR_MOD::QORERR_SIGNALER(2012, etat, ier == 4 ? 4 : 1);  // else said by the writer
    ier = 10;
  }
  R::RESU_VIDER(r);
}
