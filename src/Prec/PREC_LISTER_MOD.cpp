// PREC_LISTER_MOD: data listing of the cables and the prestressing devices.
//
// Line layouts (G: G12.5, the Fortran-style general edit):
//   cable title   "--- CABLE :" with the number in columns 17 to 25, then a
//                 blank, the title (at most 50 characters) and " ---"
//   device title  "--- DISPOSITIF DE PRECONTRAINTE :" with the number in
//                 columns 35 to 39, "---" in 42 to 44, or the title (at most
//                 30 characters) after column 44 and " ---"
//   continuation  the title line with "(suite) ---" in place of its "---"
//   data lines    " . label" then the values; devices "  . label" G
#include "Prec/PREC_LISTER_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_TABPREC_MISETENSION_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace PREC_LISTER_MOD {

QOR_ENTREE_MOD::Entree<void(std::int32_t, ResultatsTable&, int&)> PREC_TABLE_POUR_LISTE(
    "longueur, deviation et allongement des cables", [](std::int32_t, ResultatsTable&, int& ier) {
      QORERR_MOD::QOR_NON_DISPONIBLE("longueur, deviation et allongement des cables", ier);
    });

namespace {

using FMT_FORTRAN_MOD::FMT_F;
using FMT_FORTRAN_MOD::FMT_G;
using FMT_FORTRAN_MOD::FMT_I;

constexpr int SUIVANT = 2;  // search direction: the first stored number at or above
constexpr std::string_view C_TENS[7] = {"  -  ", "  Or ", "  Ex ", "Or Ex", "Ex Or", "Or,Ex", "Ex,Or"};
const std::string NON_DEFINIS = "Non definis";

std::string_view TENSION_TEXTE(std::int32_t t) { return t >= 0 && t <= 6 ? C_TENS[t] : C_TENS[0]; }
std::string G(double x) { return FMT_G(x, 12, 5); }

using Sortie = GST_GESTION_EDITION::PageListing;

// The title line of a block: template, number in `largeur` columns from
// column L - 9, then the title cut to `max_titre` characters. A cable always
// closes its line after the number, titled or not, so that the number stays
// whole in the continuation form.
std::string LIGNE_TITRE(std::string modele, std::int32_t numero, int largeur, const std::string& titre,
                        std::size_t max_titre, bool toujours_fermer) {
  std::size_t L = modele.size();
  std::vector<char> champ(std::size_t(largeur), ' ');
  int nb = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(numero, largeur, nb, champ.data());
  std::copy(champ.begin(), champ.end(), modele.begin() + std::ptrdiff_t(L - 10));
  if (!titre.empty() || toujours_fermer) {
    const std::string t = titre.substr(0, max_titre);
    modele.resize(L - 1);
    modele += " " + t + " ---";
  }
  return modele;
}

// Prints the block's title and a blank line, then keeps the continuation
// form as line 1 of the local title.
void TITRE_BLOC(const Sortie& s, const std::string& ligne) {
  s.titre_local(1, ligne);
  s.titre_local(2, " ");
  GST_ECRITURE_TITRELOCAL(1, s.KA, s.CAR);
  s.titre_local(1, ligne.substr(0, ligne.size() - 3) + "(suite) ---");
}

void FIN_BLOC() {
  GST_SAUTER_N_LIGNES(1);
}

// The numbers to walk: every stored one in increasing order (all mode) or
// the list's, in its order. `rechercher` finds the next stored number.
template <class Recherche, class Bloc>
void PARCOURIR(std::int32_t nb, std::span<const double> liste, Recherche rechercher, Bloc bloc, int& ier) {
  if (nb < 1) {
    for (std::int32_t i = 1; ier == 0; ++i) {
      std::int32_t trouve = 0;
      int st = 0;
      rechercher(trouve, i, st);
      if (st != 0) return;  // no number left (or the base cannot answer): the walk is over
      i = trouve;
      bloc(trouve);
    }
    return;
  }
  for (std::int32_t k = 0; k < nb && std::size_t(k) < liste.size() && ier == 0; ++k) {
    std::int32_t num = 0;
    if (DEC_MOD::DEC_ENTIER(liste[std::size_t(k)], num)) bloc(num);
  }
}

std::string TEXTE(const std::optional<std::vector<char>>& t) {
  return t ? std::string(t->begin(), t->end()) : std::string();
}

// ---- cables -------------------------------------------------------------------------------------

struct Cable {
  CBL_MOD::CBL_CABLE c;
  double pas = 0, gor = 0, gex = 0;
  std::int32_t dispo = 0, unites = 0, tension = 0;
};

// The cable `num` read; false (status set) on a failed read; existe false
// when it is not stored.
bool LIRE_CABLE(std::int32_t num, Cable& k, bool& existe, int& ier) {
  CBL_MOD::CBL_LIRE_EN_BD(k.c, num, existe, ier);
  if (ier != 0) return false;
  CBL_MOD::CBL_LIRE_CARA(k.c, &k.pas, &k.dispo, &k.unites, &k.tension, nullptr, &k.gor, &k.gex);
  return true;
}

// The builder's results; `absent` when the tensioning is not in the program.
int RESULTATS(std::int32_t num, ResultatsTable& r, bool& signale) {
  int st = 0;
  if (!PREC_TABLE_POUR_LISTE.installee()) {
    if (!signale) PREC_TABLE_POUR_LISTE(num, r, st);
    signale = true;
    return QORERR_MOD::QORERR_NON_DISPONIBLE;
  }
  PREC_TABLE_POUR_LISTE(num, r, st);
  return st;
}

// Why the tension tables of a cable could not be made (a builder's status
// other than a memory or database failure), for its listing.
std::string RAISON_SANS_TABLES(int st) {
  namespace TM = PREC_TABPREC_MISETENSION_MOD;
  switch (st) {
    case TM::TAB_TRACE_COURT: return "trace de moins de deux points";
    case TM::TAB_TRACE_CONFONDUS: return "points du trace confondus";
    case TM::TAB_TRACE_SPLINE: return "trace impossible a construire";
    case TM::TAB_PAS: return "pas de decoupage nul";
    case TM::TAB_PLACEMENT: return "trace hors des barres support";
    case TM::TAB_BARRE_INCONNUE:
    case TM::TAB_RECHERCHE: return "barre support non definie";
    case TM::TAB_DISPO_ABSENT: return "dispositif de precontrainte non defini";
    case TM::TAB_SECTIONS_ETUDE: return "sections d'etude des barres support manquantes";
    default: return "tables de tension impossibles, code " + std::to_string(st);
  }
}

void BLOC_CABLE(const Sortie& s, std::int32_t num, bool& signale, int& ier) {
  Cable k;
  bool existe = false;
  if (!LIRE_CABLE(num, k, existe, ier)) return;
  if (!existe) {
    s.reserver(2);
    s.ecrire(" --- CABLE :" + FMT_I(num, 5) + " Non defini ---");
    s.ecrire("");
    return;
  }
  TITRE_BLOC(s, LIGNE_TITRE("--- CABLE :            ---", num, 9, TEXTE(k.c.NOM_CABLE), 50, true));
  ResultatsTable r;
  const int st = RESULTATS(num, r, signale);
  const bool resultats = st == 0;
  if (st == 1 || st == 2 || st < 0) {
    ier = st;  // memory or the base failed: the listing ends after the block's title
    return;
  }
  // A cable the builder refuses (its message given) is listed without its results.
  s.reserver(3);
  const std::int32_t m = std::abs(k.unites);
  if (k.dispo <= 0) s.ecrire(" . Dispositif de precontrainte non defini");
  else if (m <= 1) s.ecrire(" . Dispositif de precontrainte : " + FMT_I(k.dispo, 5));
  else
    s.ecrire(" . Dispositif de precontrainte : " + FMT_I(k.dispo, 5) + " x " + FMT_I(m, 3) +
             (k.unites > 0 ? " Mise en tension simultanee" : " Mise en tension non simultanee"));
  s.ecrire(" . Type de mise en tension     : " + std::string(TENSION_TEXTE(k.tension)));
  s.ecrire(" . Pas de decoupage : " + G(k.pas));
  const double seuil = double(0.001f);
  if (k.gor >= seuil || k.gex >= seuil)
    s.ecrire(" . Longueur de gainage pretension  :  OR:" + G(k.gor) + " EX:" + G(k.gex));
  if (!resultats && st != QORERR_MOD::QORERR_NON_DISPONIBLE) {
    // A cable whose data cannot make its tables (a trace refused, a device
    // missing) is listed with what it has, and why the rest is missing.
    s.reserver(1);
    s.ecrire(" . Longueur et tensions non calculees : " + RAISON_SANS_TABLES(st));
  }
  if (resultats) {
    s.reserver(2);
    s.ecrire(" . Longueur : " + G(r.LONGUEUR_CABLE));
    s.ecrire(" . Deviation angulaire totale  : " + G(r.DEVIATION_CABLE));
    s.reserver(2);
    s.ecrire(" . Coefficient de transmission : " + G(r.COEF_TRANSMISSION));
    if (r.ALLONGEMENT_2 == 0) {
      s.ecrire(" . Allongement a la mise en tension : " + G(r.ALLONGEMENT_1));
    } else {
      // Tensioned from one end, then from the other: each jack's elongation,
      // as the site measures it, and their sum.
      const bool origine_d_abord = k.tension != 6;
      s.reserver(2);
      s.ecrire(" . Allongement a la mise en tension : " + G(r.ALLONGEMENT_1 + r.ALLONGEMENT_2) +
               " (somme des deux verins)");
      s.ecrire(std::string(" .   premier verin, ") + (origine_d_abord ? "a l'origine   : " : "a l'extremite : ") +
               G(r.ALLONGEMENT_1));
      s.ecrire(std::string(" .   second verin, ") + (origine_d_abord ? "a l'extremite  : " : "a l'origine    : ") +
               G(r.ALLONGEMENT_2));
    }
  }
  // Support bars: 8 on the first line, 13 on each further one.
  const std::int32_t n = CBL_MOD::CBL_NB_BAR(k.c);
  s.reserver(n <= 8 ? 1 : (n - 9) / 13 + 2);
  std::vector<std::int32_t> bars(std::size_t(std::max(n, 0)));
  CBL_MOD::CBL_LIRE_NUMBAR(k.c, bars);
  for (std::size_t i = 0; i < bars.size();) {
    std::string l = i == 0 ? " . Liste des barres support :" : "";
    for (std::size_t j = 0, fin = i == 0 ? 8 : 13; j < fin && i < bars.size(); ++j, ++i) l += " " + FMT_I(bars[i], 10);
    s.ecrire(l);
  }
  // Trace.
  const std::int32_t np = CBL_MOD::CBL_NB_PT_SPLINE(k.c);
  if (np <= 0) {
    s.reserver(1);
    s.ecrire(std::string(10, ' ') + "trace non defini");
  } else {
    const std::size_t u = std::size_t(np);
    std::vector<std::int32_t> typ(u), ie(u);
    std::vector<double> gis(u), pente(u), xyz(3 * u), xyzp(3 * u);
    CBL_MOD::CBL_LIRE_TAB_POINT(k.c, typ, ie, gis, pente, xyz, xyzp);
    s.titre_local(2, ie[0] == 0 ? "    -- trace interieur --" : "    -- trace exterieur --");
    s.titre_local(3, "     X          Y           Z ");
    GST_ECRITURE_TITRELOCAL(2, s.KA, s.CAR);
    s.titre_local(2, "");  // only the block's title is repeated after a page break
    // A plane frame's trace lies in its own plane: the cable command stores
    // a slope as the angle in that plane (code 1, in the bearing field) and a
    // bearing in the slope field (code 2). The listing shows each value under
    // the word the user wrote.
    const bool plan = MDL_MODELE_MOD::MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN;
    const int P = plan ? 1 : 2, Gt = plan ? 2 : 1;
    const std::vector<double>& val_pente = plan ? gis : pente;
    const std::vector<double>& val_gis = plan ? pente : gis;
    for (std::size_t i = 0; i < u; ++i) {
      const int t = typ[i];
      std::string l = " ";
      for (int c = 0; c < 3; ++c) l += " " + G(xyz[3 * i + std::size_t(c)]);
      if (t == 0) {
      } else if (t == P) {
        l += "   pente    " + G(val_pente[i]);
      } else if (t == Gt) {
        l += "   gisement " + G(val_gis[i]);
      } else if (t == 3) {
        l += "   pente    " + G(val_pente[i]) + " gisement" + G(val_gis[i]);
      } else if (t == 4) {
        l += "   aligne";
      } else if (t == 6) {
        l += "   rayon    " + G(gis[i]);
      } else {
        continue;  // the points that follow a circle point, and unknown kinds
      }
      s.reserver(1);
      s.ecrire(l);
    }
  }
  GST_INIT_0_TITRE_LOCAL(s.KA);
  FIN_BLOC();
}

void LIGNE_RESUME(const Sortie& s, std::int32_t num, bool& signale, int& ier) {
  Cable k;
  bool existe = false;
  if (!LIRE_CABLE(num, k, existe, ier)) return;
  s.reserver(1);
  if (!existe) {
    s.ecrire(" " + FMT_I(num, 5) + "     --- Cable non defini ---");
    return;
  }
  std::string titre = TEXTE(k.c.NOM_CABLE).substr(0, 5);
  titre.resize(5, ' ');
  std::string l = " " + FMT_I(num, 5) + "  " + titre + " ";
  const std::int32_t m = std::abs(k.unites);
  if (k.dispo < 1) l += " Non defini";
  else if (m > 1) l += FMT_I(k.dispo, 5) + " X" + FMT_I(m, 3) + (k.unites < 1 ? " n. Sml" : " Simul.");
  else l += "  " + FMT_I(k.dispo, 5) + std::string(10, ' ');
  ResultatsTable r;
  int st = RESULTATS(num, r, signale);
  if (st == QORERR_MOD::QORERR_NON_DISPONIBLE) st = 3;  // nothing of the table is known
  const std::string tens(TENSION_TEXTE(k.tension));
  if (st == 0) {
    l += " " + tens + " " + FMT_F(r.LONGUEUR_CABLE, 8, 3) + " " + FMT_F(r.DEVIATION_CABLE, 8, 3) + "  " +
         FMT_F(r.COEF_TRANSMISSION, 8, 3) + " " + FMT_F(r.ALLONGEMENT_1 + r.ALLONGEMENT_2, 8, 3);
  } else if (st == 1 || st == 2 || st < 0) {
    s.ecrire(l);  // the line is left open and the summary stops
    ier = st;
    return;
  } else if (st <= 7) {
    l += " " + tens + std::string(6, ' ') + NON_DEFINIS + std::string(8, ' ') + NON_DEFINIS;
  } else {
    l += " " + tens + " " + FMT_F(r.LONGUEUR_CABLE, 8, 3) + " " + FMT_F(r.DEVIATION_CABLE, 8, 3) +
         std::string(7, ' ') + NON_DEFINIS;
  }
  s.ecrire(l);
}

// ---- devices ------------------------------------------------------------------------------------

void BLOC_DISPOSITIF(const Sortie& s, std::int32_t num, int& ier) {
  PRC_MOD::PRC_DISPOSITIF d;
  bool existe = false;
  PRC_MOD::PRC_LIRE_EN_BD(d, num, existe, ier);
  if (ier != 0) return;
  if (!existe) {
    s.reserver(2);
    s.ecrire(" --- DISPOSITIF DE PRECONTRAINTE :" + FMT_I(num, 5) + " Non defini ---");
    s.ecrire("");
    return;
  }
  TITRE_BLOC(s, LIGNE_TITRE("--- DISPOSITIF DE PRECONTRAINTE :        ---", num, 5, TEXTE(d.NOM_PREC), 30, false));
  s.reserver(8);
  const std::pair<std::string_view, double> lignes[] = {
      {". Section du cable : ", d.SECTION_CABLE},
      {". Coefficient de frottement par unite d'angle     : ", d.FROT_ANGLE},
      {". Coefficient de frottement par unite de longueur : ", d.FROT_LONGUEUR},
      {". Rentree du cone d'ancrage : ", d.RENTREE_ANCRAGE},
      {". Tension : ", d.SIGMA_TENSION},
      {". Module d'Young : ", d.MODULE_EP},
      {". Limite de rupture des aciers : ", d.FPRG},
      {". Perte par relaxation a 1000 heures : ", d.RHO_1000}};
  for (const auto& [texte, v] : lignes) s.ecrire("  " + std::string(texte) + G(v));
  if (d.OK_PRETENSION) {
    s.ecrire("  . Perte instantan\xE9 pretension : " + G(d.PERTE_INST_PRETENSION));
    const std::string longueur = "  . Longueur de scellement  pretension : " + G(d.LG_SCELLEMENT_1);
    switch (d.LOI_SCELLEMENT) {
      case PRC_MOD::SCELL_BILINEAIRE:
        s.reserver(3);
        s.ecrire("  . Cable avec Pretension - scellement bilineaire  ");
        s.ecrire("  . Longueurs de scellement  pretension :  " + G(d.LG_SCELLEMENT_1) + " " + G(d.LG_SCELLEMENT_2));
        s.ecrire("  . Coefficient sur contrainte maxi loi bilineaire  scellement : " + G(d.COEF_SCELLEMENT));
        break;
      case PRC_MOD::SCELL_LINEAIRE:
        s.reserver(2);
        s.ecrire("  . Cable avec Pretension - scellement lineaire  ");
        s.ecrire(longueur);
        break;
      case PRC_MOD::SCELL_PARABOLIQUE:
        s.reserver(2);
        s.ecrire("  . Cable avec Pretension - scellement parabolique ");
        s.ecrire(longueur);
        break;
      default:
        break;
    }
  }
  GST_INIT_0_TITRE_LOCAL(s.KA);
  FIN_BLOC();
}

}  // namespace

void PREC_LISTER_CABLES_PRECONTRAINTE(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                                      VUES::VueK KA, int& ier) {
  ier = 0;
  const Sortie s{unite, KA, CAR};
  const int partie_cables = DEC_MOD::TVD_ICLE(MDL_GRAMMAIRES_MOD::ART_CABLES),
            partie_dispositifs = DEC_MOD::TVD_ICLE(MDL_GRAMMAIRES_MOD::ART_DISPOSITIFS);
  GST_INIT_0_TITRE_LOCAL(KA);
  int apres = 5;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres);
  bool signale = false;  // message 2190 given once per listing
  const auto cables = [](std::int32_t& trouve, std::int32_t i, int& st) {
    CBL_MOD::CBL_RECHERCH_NUM_BD(trouve, SUIVANT, i, st);
  };
  if (partie_cables == 1) {
    PARCOURIR(nb, liste, cables, [&](std::int32_t num) { BLOC_CABLE(s, num, signale, ier); }, ier);
  } else if (partie_cables == 2) {
    s.titre_local(1, "--- CARACTERISTIQUES DES CABLES DE PRECONTRAINTE ---");
    s.titre_local(3, "Cable  Titre   Precontrainte  Tension  Longueur Deviation  Cf.Trans.  Allong.");
    GST_ECRITURE_TITRELOCAL(1, KA, CAR);
    s.titre_local(1, "--- CARACTERISTIQUES DES CABLES DE PRECONTRAINTE (suite) ---");
    s.titre_local(2, "");
    PARCOURIR(nb, liste, cables, [&](std::int32_t num) { LIGNE_RESUME(s, num, signale, ier); }, ier);
    GST_INIT_0_TITRE_LOCAL(KA);
    FIN_BLOC();
  }
  if (ier != 0 || partie_dispositifs != 1) return;
  apres = 8;
  GST_INIT_NB_LIGNE_APRES_TITRE(1, apres);
  PARCOURIR(
      nb, liste, [](std::int32_t& trouve, std::int32_t i, int& st) { PRC_MOD::PRC_RECHERCH_NUM_BD(trouve, SUIVANT, i, st); },
      [&](std::int32_t num) { BLOC_DISPOSITIF(s, num, ier); }, ier);
}

}  // namespace PREC_LISTER_MOD
