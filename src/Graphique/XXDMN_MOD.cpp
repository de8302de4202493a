// User-defined menus: the directory, the three commands, the menu shown.
#include "Graphique/XXDMN_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace XXDMN_MOD {

namespace {

constexpr std::size_t LG_ARTICLE = 30;

// Grammars (LIGNESMENU: the number of lines shown).
constexpr std::array<std::int16_t, 3> PT_NBMENUS = {1, 12, 20};
constexpr std::array<std::int16_t, 19> TAB_NBMENUS = {
    -8, 1, 6, -2, -2, 1, 1, -6, 12, -15, 2, -8, 1, 3, -10, -9, 1, -15, 2};
constexpr std::array<std::int16_t, 8> PT_DEFMENU = {1, 9, 21, 40, 51, 59, 68, 76};
constexpr std::array<std::int16_t, 75> TAB_DEFMENU = {
    -8, 1, 3, -2, -6, 9, -15, 5,                                                     // 1: the number
    -2, 1, 1, -4, -8, 1, 3, -10, -9, 1, -15, 5,                                      // 9: number, title
    -8, 2, 4, -10, -11, -6, 21, -4, -4, -6, 51, -8, 1, 3, 187, -6, 40, -9, 4,  // 21: a line (187 LIGNESMENU)
    -2, 2, 1, -8, 1, 3, -10, -6, 21, -15, 5,                                         // 40: lines shown
    -8, 1, 3, -4, -9, 2, -15, 5,                                                     // 51: the label
    -8, 1, 4, -4, -4, -6, 68, -15, 5,                                                // 59: the action
    -8, 1, 3, -10, -9, 3, -15, 5};                                                   // 68: end of line
constexpr std::array<std::int16_t, 3> PT_MENU = {1, 12, 20};
constexpr std::array<std::int16_t, 19> TAB_MENU = {
    -8, 1, 6, -2, -2, 1, 3, -6, 12, -15, 2, -8, 1, 3, -10, -9, 1, -15, 2};

// One pass of a grammar from `position` with nb_x real slots; the case, or
// nullopt after a reading failure (ier set). The decoder works on a copy of
// the table (it may write marks in it; these tables have none to keep).
template <std::size_t NP, std::size_t NT>
std::optional<int> DECODER(const std::array<std::int16_t, NP>& pt, std::array<std::int16_t, NT> tab,
                           std::int32_t position, int nb_x, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                           int& ier) {
  std::int32_t nb_icle = 0, nx = nb_x, nm = 0, cas = 0;
  DEC_MOD::DEC_LG_CHAINE = 0;
  DEC_DECODAGE_GLOBAL_LIGNES(position, int(NP) - 1, pt, tab, nb_icle, DEC_MOD::TVD_ICLE, nx, DEC_MOD::TVD_X, nm,
                             DEC_MOD::TVD_IMSG, cas, CAR, VA, KA, ier);
  if (ier != 0) return std::nullopt;
  return int(cas);
}
std::string TEXTE_LU(CAR_MOD::TabCar& CAR) {
  if (DEC_MOD::DEC_LG_CHAINE <= 0) return {};
  return std::string(CAR.texte(DEC_MOD::DEC_POS_CHAINE, DEC_MOD::DEC_LG_CHAINE));
}
// A number read as an integer: one no integer holds is said (1116) and is 0.
int ENTIER(double v) { return DEC_MOD::DEC_ENTIER_LU(v); }

MenuUtilisateur* TROUVER(EtatMenus& M, int numero) {
  for (auto& m : M.DMN_MENUS)
    if (m.numero == numero) return &m;
  return nullptr;
}

}  // namespace

const MenuUtilisateur* DS1_CHERCHER_MENU(const EtatMenus& menus, int numero) {
  for (const auto& m : menus.DMN_MENUS)
    if (m.numero == numero) return &m;
  return nullptr;
}

void DS1_INITIALISATION_GESTION_MENU(EtatMenus& menus, int nbmax, int& statut) {
  statut = 0;
  menus.DMN_MENUS.clear();
  menus.EN_COURS.reset();
  menus.DMN_NBMAX = std::max(nbmax, 0);
  menus.DMN_ETAT = 1;
}

void DS1_DEFINITIONMENU_ABANDON(EtatMenus& menus) {
  menus.EN_COURS.reset();
  if (menus.DMN_ETAT > 1) menus.DMN_ETAT = 1;
}

void DS1_DEFINITIONMENU_INITIALISATION(EtatMenus& menus, int numero, bool a_titre, const std::string& titre,
                                       int& statut) {
  statut = 0;
  if (menus.DMN_ETAT != 1) {
    statut = 2;
    return;
  }
  if (!TROUVER(menus, numero) && int(menus.DMN_MENUS.size()) >= menus.DMN_NBMAX) {
    statut = 4;
    return;
  }
  MenuUtilisateur m;
  m.numero = numero;
  m.a_titre = a_titre;
  m.titre = titre;
  menus.EN_COURS = std::move(m);
  menus.DMN_ETAT = 2;
}

void DS1_DEFINITIONMENU_LIGNECOURANTE(EtatMenus& menus, const std::string& libelle, int& statut) {
  statut = 0;
  if (menus.DMN_ETAT != 2 || !menus.EN_COURS) {
    statut = 2;
    return DS1_DEFINITIONMENU_ABANDON(menus);
  }
  menus.EN_COURS->lignes.push_back({libelle, {}});
  menus.EN_COURS->lg_max = std::max(menus.EN_COURS->lg_max, int(libelle.size()));
  menus.DMN_ETAT = 3;
}

void DS1_DEFINITIONMENU_ACTIONCOURANTE(EtatMenus& menus, const std::string& action, int& statut) {
  statut = 0;
  if (menus.DMN_ETAT != 3 || !menus.EN_COURS || menus.EN_COURS->lignes.empty()) {
    statut = 2;
    return DS1_DEFINITIONMENU_ABANDON(menus);
  }
  menus.EN_COURS->lignes.back().action = action;
  menus.DMN_ETAT = 2;
}

void DS1_DEFINITIONMENU_FIN(EtatMenus& menus, int& statut) {
  statut = 0;
  if (menus.DMN_ETAT != 2 || !menus.EN_COURS) {
    statut = 2;
    return DS1_DEFINITIONMENU_ABANDON(menus);
  }
  // A number defined again keeps its place in the directory.
  if (MenuUtilisateur* ancien = TROUVER(menus, menus.EN_COURS->numero))
    *ancien = std::move(*menus.EN_COURS);
  else
    menus.DMN_MENUS.push_back(std::move(*menus.EN_COURS));
  menus.EN_COURS.reset();
  menus.DMN_ETAT = 1;
}

void DS1_DEFINITION_NBLIGNE_AFFICHAGEMENU(EtatMenus& menus, int numero, int nb, int& statut) {
  MenuUtilisateur* m = TROUVER(menus, numero);
  statut = m ? 0 : 1;
  if (m) m->nb_affichees = nb;
}

void DS1_DEFINITION_NBMAX_MENU(EtatMenus& menus, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  DEC_MOD::TVD_X(1) = 0;
  const auto cas = DECODER(PT_NBMENUS, TAB_NBMENUS, 1, 1, CAR, VA, KA, ier);
  if (!cas) return;
  int statut = 0;
  std::int32_t nbmax = 0;
  if (*cas == 1 && !DEC_MOD::DEC_ENTIER(DEC_MOD::TVD_X(1), nbmax, "NBMENUS")) return;  // the menus stay
  if (*cas == 1)
    DS1_INITIALISATION_GESTION_MENU(menus, nbmax, statut);
  else
    statut = 2;
  if (statut != 0) QORERR_MOD::QORERR(1110, 1, statut);
}

void DS1_DEFINITION_1MENU(EtatMenus& menus, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  DEC_MOD::TVD_X(1) = 1;
  DEC_MOD::TVD_X(2) = 0;
  std::int32_t position = 1;
  int statut = 0;
  for (bool fini = false; !fini && statut == 0;) {
    const auto cas = DECODER(PT_DEFMENU, TAB_DEFMENU, position, 2, CAR, VA, KA, ier);
    if (!cas) {
      DS1_DEFINITIONMENU_ABANDON(menus);
      return;
    }
    switch (*cas) {
      case 1:
        menus.NUMERO_DEF = ENTIER(DEC_MOD::TVD_X(1));
        DS1_DEFINITIONMENU_INITIALISATION(menus, menus.NUMERO_DEF, DEC_MOD::DEC_LG_CHAINE > 0, TEXTE_LU(CAR), statut);
        position = 21;
        break;
      case 2:
        DS1_DEFINITIONMENU_LIGNECOURANTE(menus, TEXTE_LU(CAR), statut);
        position = 59;
        break;
      case 3:
        DS1_DEFINITIONMENU_ACTIONCOURANTE(menus, TEXTE_LU(CAR), statut);
        position = 21;
        break;
      case 4:
        DS1_DEFINITIONMENU_FIN(menus, statut);
        if (statut == 0) {
          int st = 0;
          DS1_DEFINITION_NBLIGNE_AFFICHAGEMENU(menus, menus.NUMERO_DEF, ENTIER(DEC_MOD::TVD_X(2)), st);
        }
        fini = true;
        break;
      default:
        statut = 6;
        break;
    }
  }
  if (statut != 0) {
    // The half-built menu is dropped: the next definition starts afresh.
    DS1_DEFINITIONMENU_ABANDON(menus);
    QORERR_MOD::QORERR(1111, menus.NUMERO_DEF, statut);
  }
}

void DS1_EXECUTION_1MENU(EtatMenus& menus, const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_X2_MOD::Etendue& etendue,
                         CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE -= 1;
  for (int i = 1; i <= 3; ++i) DEC_MOD::TVD_X(i) = 0;
  const auto cas = DECODER(PT_MENU, TAB_MENU, 1, 3, CAR, VA, KA, ier);
  if (!cas) return;
  int statut = 0;
  if (*cas == 1) {
    menus.NUMERO_EXE = ENTIER(DEC_MOD::TVD_X(1));
    DS1_EXECUTION_MENU(menus, relais, etendue, menus.NUMERO_EXE, DEC_MOD::TVD_X(2), DEC_MOD::TVD_X(3), VA, KA, CAR,
                       statut);
  } else {
    statut = 3;
  }
  if (statut != 0) QORERR_MOD::QORERR(1112, menus.NUMERO_EXE, statut);
}

Disposition DS1_DISPOSITION_MENU(bool F, double X, double Y, int B, int V, double W, double c, double DW,
                                 double DH) {
  // Single-precision constants of the layout.
  const double k13 = double(1.3f), k004 = double(0.004f), k0015 = double(0.0015f), k03 = double(0.3f),
               k005 = double(0.005f), k006 = double(0.006f);
  Disposition d{};
  d.defilement = B > V;
  double h = c * (V + 2) * k13 + k004 + (F ? k0015 : 0.0);
  double w = k03 * c + W + k005;
  d.yh = std::min(Y, DH);
  d.yb = d.yh - h;
  if (d.yb < 0) {
    d.yb = 0;
    d.defilement = true;
  }
  d.drapeau = d.defilement ? (F ? 3539 : 3090) : (F ? 1491 : 1042);
  if (d.defilement) w += k006;
  d.xg = std::max(X, 0.0);
  if (d.xg > DW - w) d.xg = DW - w;
  d.xd = std::min(DW, d.xg + w);
  return d;
}

void DS1_EXECUTION_MENU(EtatMenus& menus, const DS1_INIT_SAISIE_MOD::Relais& relais, DS1_X2_MOD::Etendue& etendue,
                        int numero, double x, double y, VUES::VueV, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& statut) {
  statut = 1;
  const MenuUtilisateur* m = TROUVER(menus, numero);
  if (!m) return;
  // A menu without a line (a title alone) has nothing to offer: refused
  // like a menu not defined.
  if (m->lignes.empty()) return;
  statut = 0;
  int etat = 0;
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  if (etat > 0) {
    QOR_BEKGKS_IHM::BEK_FX_POLICE_TEXTE0(m->police, 2);
    QOR_BEKGKS_IHM::BEK_FX_HAUTEUR_TEXTE0(m->hauteur);
  }
  const bool F = m->a_titre;
  const int B = m->nb_blocs();
  int V = m->nb_affichees;
  if (V == 0 || V > B) V = B;
  // The items: the lines, then the title (the string the menu request
  // carries after the items when the flag word asks for a title). A label
  // longer than an item shows its first 30 characters.
  std::vector<std::string> items;
  double W = 0, c = 0;
  auto article = [&](const std::string& t) {
    std::string a = t.substr(0, std::min(t.size(), LG_ARTICLE));
    double l = 0;
    relais.emprise(a, l, c);
    W = std::max(W, l);
    a.resize(LG_ARTICLE, ' ');
    items.push_back(std::move(a));
  };
  for (const auto& l : m->lignes) article(l.libelle);
  if (F) article(m->titre);
  double DW = 0, DH = 0;
  relais.affichage(DW, DH);
  const Disposition d = DS1_DISPOSITION_MENU(F, x, y, B, V, W, c, DW, DH);
  int st = 0;
  relais.menu(d.drapeau, d.xg, d.xd, d.yb, d.yh, items, B - (F ? 1 : 0), menus.DMN_CHOIX, st);
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(etendue, 1, st);
  // The choice is an item: with a title the items are the blocks after it.
  const int ligne = menus.DMN_CHOIX;
  if (st == 1 && ligne >= 1 && ligne <= int(m->lignes.size())) {
    const std::string& a = m->lignes[std::size_t(ligne - 1)].action;
    relais.envoyer(false, true, a);
  } else {
    relais.envoyer(false, false, " ");
  }
}

}  // namespace XXDMN_MOD
