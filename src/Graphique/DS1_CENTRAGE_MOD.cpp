// Component names, generalised stresses and curve centring.
#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Base/QOR_TYPE_PB.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"
#include "Decode/QOR_TRANSFORM_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace DS1_CENTRAGE_MOD {

namespace {

std::string CHAMP(std::string_view s, std::size_t w) {
  std::string r(s.substr(0, w));
  r.resize(w, ' ');
  return r;
}
std::string ENTIER9(int v) {
  char t[9];
  int n = 0;
  QOR_TRANSFORM_ENTIER_CHAINCAR(v, 9, n, t);
  return std::string(t, 9);
}

// Labels by component kind, one column per structure kind (plane frame,
// grid, space frame).
using Colonnes = std::array<std::array<std::string_view, 6>, 3>;
constexpr Colonnes CAREFF = {{{"N", "TY", "MZ"}, {"MX", "TZ", "MY"}, {"N", "TY", "TZ", "MX", "MY", "MZ"}}};
constexpr Colonnes CARCTR = {{{"VY", "WY"}, {"VZ", "WZ"}, {"VYVZ", "WYVZ", "VYWZ", "WYWZ"}}};
constexpr Colonnes CARFLE = {{{"DX", "DY", "RZ"}, {"RX", "DZ", "RY"}, {"DX", "DY", "DZ", "RX", "RY", "RZ"}}};
constexpr Colonnes CARPRE = {{{"PX", "PY"}, {"MX", "PZ"}, {"PX", "PY", "PZ", "MX"}}};

std::string_view NOM_RESULTAT(int type) {
  switch (type) {
    case 1: return "charg";
    case 2: return "comb ";
    case 3: return "etat ";
    case 4: return "phasg";
    case 5: return "env  ";
    case 6: return "surch";
    case 11: return "mode ";
    case 12: return "spect";
    case 13: return "flamb";
    case 14: return "histo";
    case 15: return "incen";
    default: return "     ";
  }
}

}  // namespace

void DS1_RENVOICHAINE_FCTVAL(int mode, int type_resultat, int cas, int c, int type_pb, int& lg, std::string& ligne) {
  const int D = type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2, NDL = type_pb == QOR_TYPE_PB::PB_ESPACE ? 6 : 3, NS = 2 * D - 2;
  const std::size_t col = type_pb == QOR_TYPE_PB::PB_PLAN ? 0 : std::size_t(D - 1);
  auto libelle = [&](std::string_view tete, const Colonnes& t, int i) {
    return std::string(tete) + CHAMP(t[col][std::size_t(i - 1)], 4);
  };
  lg = 0;
  ligne.clear();
  if (c < -1) return;
  if (c == -1)
    ligne = "definition";
  else if (c == 0)
    ligne = "depla";
  else if (c <= NDL)
    ligne = libelle("effort ", CAREFF, c);
  else if (c <= NDL + NS)
    ligne = libelle("contr  ", CARCTR, c - NDL);
  else if (c <= 2 * NDL + NS)
    ligne = libelle("depla  ", CARFLE, c - NDL - NS);
  else if (c <= 2 * NDL + 2 * NS)
    ligne = libelle("press  ", CARPRE, c - 2 * NDL - NS);
  lg = 12;
  if (c > 2 * NDL + 2 * NS) {
    ligne = "contrg " + ENTIER9(c - 20);
    lg = 17;
  }
  ligne = CHAMP(ligne, std::size_t(lg));
  if (mode != 1) return;
  ligne += " " + std::string(NOM_RESULTAT(type_resultat)) + " " + ENTIER9(cas);
  lg += 1 + 6 + 9;
}

std::string DS1_LIGNE_CENTRAGE(const std::string& libelle, int lg, double coef) {
  std::string l = CHAMP(libelle, std::size_t(std::clamp(lg, 0, 12)));
  if (l.rfind("contrg", 0) == 0) l = CHAMP("contrg", l.size());
  // One significant digit.
  char t[48] = {};
  const double a = std::abs(coef);
  const int e = a > 0 ? int(std::floor(std::log10(a))) : 0;
  double m = a > 0 ? std::round(a / std::pow(10.0, e)) : 0;  // 1 .. 10
  int ex = e;
  if (m >= 10) {
    m = 1;
    ++ex;
  }
  const double r = m * std::pow(10.0, ex);
  const char* signe = coef < 0 ? "-" : "";
  if (a > 0 && r >= 0.1 - 1e-12 && r <= 9 + 1e-12) {
    if (r >= 1)
      std::snprintf(t, sizeof t, "%s%d.", signe, int(m));
    else
      std::snprintf(t, sizeof t, "%s0.%d", signe, int(m));
    return "centr " + l + "coef " + CHAMP(std::string(std::max(0, 4 - int(std::string_view(t).size())), ' ') + t, 8);
  }
  std::snprintf(t, sizeof t, "%s0.%dE%c%02d", signe, int(m), ex + 1 < 0 ? '-' : '+', std::abs(ex + 1));
  const std::string n(t);
  return "centr " + l + "coef " + std::string(n.size() < 8 ? 8 - n.size() : 0, ' ') + n;
}

void RAPPEL_LISTE_CONTRG(std::span<int> liste, int& nb, int& statut) {
  nb = 0;
  statut = 0;
  for (std::int32_t n = 1;;) {
    std::int32_t trouve = 0;
    int ier = 0;
    QOR_CTRG_CONTR_GEN_MOD::QOR_CTRG_RECHERCH_NUM_BD(trouve, 2, n, ier);
    if (ier == 1) return;
    if (ier != 0) {
      statut = 2;
      return;
    }
    if (std::size_t(nb) < liste.size()) liste[std::size_t(nb)] = trouve;
    ++nb;
    n = trouve + 1;
  }
}

void DS1_SAISIECOURBESOURISCENTRAGE(Centrage& centrage, DS1_COURBES_MOD::Courbes& courbes, DS1_ECHO_MOD::Etat& echo,
                                    const DS1_INIT_SAISIE_MOD::Relais& relais, const XXDS7_PIL_MOD::Postes& postes,
                                    const DS1_INIT_ENV_MOD::Fenetre& fenetre, const Recherche& chercher, int& lg,
                                    std::string& ligne) {
  lg = 1;
  ligne = " ";
  double x = 0, y = 0;
  int statut = 0;
  relais.point(4, 0x6040, x, y, statut);
  if (statut != 1) return;
  double boite[4] = {x - 0.001, y - 0.001, x + 0.001, y + 0.001};
  int type = 0, nb = 0;
  double trouve[4] = {};
  chercher(1, boite, type, trouve, nb);
  if (type != 4 && type != 5) return;
  int t6 = type;
  chercher(6, boite, t6, trouve, nb);
  // The picked curve as the result drawing left it for the echo: its point,
  // its table, its scale.
  auto& COURBE = centrage.COURBE;
  COURBE.x1 = courbes.DS1_SVH_PTECHO[0];
  COURBE.y1 = courbes.DS1_SVH_PTECHO[1];
  COURBE.DX = courbes.DS1_SVH_PTECHO[2];
  COURBE.DY = courbes.DS1_SVH_PTECHO[3];
  COURBE.C = courbes.DS1_SVH_PTECHO[4];
  COURBE.NS = courbes.DS1_SVH_PASECHO;
  COURBE.K = courbes.DS1_SVH_COEFECHO;
  COURBE.SVECHO.assign(courbes.DS1_SVH_SVECHO.begin(), courbes.DS1_SVH_SVECHO.end());
  DS1_ECHO_MOD::DS1_FIXER_COURBE_ECHO(echo, &COURBE);
  relais.armer_echo(boite[0], boite[1], type == 4 ? 29 : 31, 15, 0);
  // The curve follows the cursor in the drawing's transformation.
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(postes.DS1_PRM_ITRN[0][1]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(postes.DS1_PRM_IPOSTE[0]);
  double zx0 = 0, zx1 = 0, zy0 = 0, zy1 = 0;
  relais.zone_dessin(zx0, zx1, zy0, zy1);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(zx0, zx1, zy0, zy1);
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(postes.DS1_PRM_ITRN[0][1], postes.DS1_PRM_ITRN[0][1], 2);
  relais.point(257, 0x5040, x, y, statut);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(postes.DS1_PRM_IPOSTE[0]);
  BEK_TRNS_MOD::BEK_CHANGER_PRIORITE(postes.DS1_PRM_IPOSTE[0], postes.DS1_PRM_IPOSTE[0], 2);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(postes.DS1_PRM_ITRN[0][1]);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_POINT0(0, fenetre.DS1_ENV_LARGEUR, 0, fenetre.DS1_ENV_HAUTEUR);
  DS1_ECHO_MOD::DS1_FIXER_COURBE_ECHO(echo, nullptr);
  // The scale the drag left is the curve's new one.
  courbes.DS1_SVH_COEFECHO = COURBE.K;
  if (statut != 1) return;
  // The curve found: its case, result type and component.
  int cas = 0, type_resultat = 0, composante = 0;
  DS1_SAUVTYPCOURBE(courbes, 0, cas, type_resultat, composante);
  std::string libelle;
  int l = 0;
  DS1_RENVOICHAINE_FCTVAL(0, type_resultat, cas, composante, relais.type_pb(), l, libelle);
  ligne = DS1_LIGNE_CENTRAGE(libelle, l, relais.coefficient_courbe());
  lg = int(ligne.size());
}

}  // namespace DS1_CENTRAGE_MOD
