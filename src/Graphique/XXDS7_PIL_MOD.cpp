// Graphics drivers of the drawing mode: type lists, workstation opening,
// output-file table.
#include "Graphique/XXDS7_PIL_MOD.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/UNITES_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

namespace XXDS7_PIL_MOD {

int DS1_IWD_IWCNX;
std::array<int, NB_LIGNES> DS1_IWD_IWTRA;
std::array<std::string, NB_LIGNES> DS1_IWD_NOM;
std::array<int, 2> DS1_IPLT;
std::array<int, 2> DS1_ICOUL;
int DS1_PRM_IPAGE;
int DS1_PRM_IDEV;
std::array<int, 2> DS1_PRM_IPOSTE;
std::array<std::array<int, 2>, 2> DS1_PRM_ITRN;
std::array<double, 2> DR1_XFENET;

namespace {

// The start-up values, before anything else of the program runs.
[[maybe_unused]] const bool INITIALISE = (DS1_INIT_PILOTES(), true);

// The screen types, and the window driver of the graphics configuration
// that the drawing mode starts on.
constexpr int IPILEC[] = {1, 2, 3, 4};
constexpr int ECRAN_DEFAUT = 1;

// The plotter types and the output row of each (types sharing a row are
// variants of one plotter language); 20 and 21 are the printer.
struct Traceur {
  int type, ligne;
};
constexpr Traceur IPILTR[] = {{6, 3},   {5, 3},   {8, 3},   {7, 3},   {9, 3},   {10, 4},  {11, 4},
                              {13, 5},  {14, 5},  {12, 6},  {15, 8},  {16, 8},  {17, 8},  {18, 8},
                              {20, 9},  {21, 9},  {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 11},
                              {27, 11}, {28, 11}, {29, 11}, {30, 12}, {31, 12}};

// The single-precision 0.14 widened, as the frame drawing reads it.
const double XFENET_ECRAN = static_cast<double>(0.14f);

// Opens the two transformations of device d on its workstation and leaves
// all three of the workstation inactive.
void LOC_TRANSFORMATIONS(int d) {
  auto& t = DS1_PRM_ITRN[std::size_t(d)];
  QOR_BEKGKS_IHM::BEK_OUVRIR_TRANSFORMATION0(DS1_PRM_IPOSTE[std::size_t(d)], t[0]);
  QOR_BEKGKS_IHM::BEK_OUVRIR_TRANSFORMATION0(DS1_PRM_IPOSTE[std::size_t(d)], t[1]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(DS1_PRM_IPOSTE[std::size_t(d)]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(t[0]);
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(t[1]);
}

// The screen workstation of a screen type, on the connection file.
void LOC_OUVRIR_ECRAN(int mode, int type, int& statut) {
  if (mode == 0) DS1_FERMER_POSTE_ECRAN();
  DR1_XFENET[0] = XFENET_ECRAN;
  const std::string chemin = DS1_CHEMIN_CONNEXION();
  const int lg = int(chemin.size());
  // A missing connection file is created empty (the window then takes the
  // driver's own name); the read-only opening decides.
  int s = 0;
  QOR_OUVRIR_FICH_LECTECRIT_DEBUT(DS1_IWD_IWCNX, lg, chemin, s);
  UNITES_MOD::FERMER(DS1_IWD_IWCNX);
  QOR_OUVRIR_FICH_LECTSEUL(DS1_IWD_IWCNX, lg, chemin, statut);
  if (statut != 0) {
    UNITES_MOD::FERMER(DS1_IWD_IWCNX);
    std::printf(" Probleme d'ouverture du fichier : %s\n", chemin.c_str());
    std::fflush(stdout);
    return;
  }
  QOR_BEKGKS_IHM::BEK_OUVRIR_POSTE0(type, DS1_IWD_IWCNX, DS1_PRM_IPOSTE[0]);
  UNITES_MOD::FERMER(DS1_IWD_IWCNX);
  int erreur = 0, procedure = 0;
  BEK_TRNS_MOD::BEK_QL_ERREUR(erreur, procedure);
  if (erreur != 0) {
    std::printf(" ierr, iproc %d %d\n", erreur, procedure);
    std::fflush(stdout);
  }
  // A warning still opens; no workstation is a failure, never an open
  // drawing mode on a dead screen.
  if (DS1_PRM_IPOSTE[0] == 0) {
    statut = 1;
    return;
  }
  LOC_TRANSFORMATIONS(0);
}

// The file workstation of a plotter type, on its row's file.
void LOC_OUVRIR_TRACEUR(int mode, int type, int ligne, int& statut) {
  if (mode == 0 && DS1_PRM_IPOSTE[1] != 0) {
    BEK_TRNS_MOD::BEK_FERMER_POSTE(DS1_PRM_IPOSTE[1]);
    DS1_PRM_IPOSTE[1] = 0;
  }
  DR1_XFENET[1] = 0;
  int& cnx = DS1_IWD_IWTRA[std::size_t(ligne)];
  const bool neuf = cnx < 0 || ligne == 1;
  cnx = std::abs(cnx);
  if (type != 20 && type != 21) {
    const std::string& nom = DS1_IWD_NOM[std::size_t(ligne)];
    int s = 0;
    // A file rewritten loses its old drawings whole (no tail of a longer
    // earlier content stays behind the new one).
    if (nom.empty())
      s = 1;
    else if (neuf)
      UNITES_MOD::OUVRIR_SEQUENTIEL(cnx, nom, UNITES_MOD::ACCES_ECRITURE_NEUVE, s);
    else
      QOR_OUVRIR_FICH_LECTECRIT_FIN(cnx, int(nom.size()), nom, s);
    if (s != 0) {
      statut = 2;
      return;
    }
  }
  QOR_BEKGKS_IHM::BEK_OUVRIR_POSTE0(type, cnx, DS1_PRM_IPOSTE[1]);
  int erreur = 0, procedure = 0;
  BEK_TRNS_MOD::BEK_QL_ERREUR(erreur, procedure);
  if (erreur == -110) statut = 3;
  else if (erreur != 0 || DS1_PRM_IPOSTE[1] == 0) statut = 1;
  if (statut != 0) {
    if (type != 20 && type != 21) UNITES_MOD::FERMER(cnx);
    return;
  }
  LOC_TRANSFORMATIONS(1);
}

}  // namespace

std::string DS1_CHEMIN_CONNEXION() {
  return (QOR_CHN_MOD::QOR_CHN_ADREXE() + "/ressources/bekgks/win.cnx").substr(0, QOR_FICH_LG_NOM_MAX);
}

void DS1_INIT_PILOTES() {
  DS1_IWD_IWCNX = 68;
  for (int r = 1; r <= 11; ++r) DS1_IWD_IWTRA[std::size_t(r)] = 68 + r;
  DS1_IWD_IWTRA[12] = 0;
  DS1_IWD_NOM.fill({});
  DS1_IWD_NOM[1] = "ECRAN";
  DS1_IPLT = {ECRAN_DEFAUT, 0};
  DS1_ICOUL = {1, 0};
  DS1_PRM_IPAGE = 1;
  DS1_PRM_IDEV = 1;
  DS1_PRM_IPOSTE = {};
  DS1_PRM_ITRN = {};
  DR1_XFENET = {};
}

void DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(int mode, int type, int& ligne, int& statut) {
  statut = 0;
  const bool ecran = mode != 3 && std::find(std::begin(IPILEC), std::end(IPILEC), type) != std::end(IPILEC);
  bool traceur = false;
  if (mode != 2)
    for (const Traceur& t : IPILTR)
      if (t.type == type) {
        traceur = true;
        ligne = mode == 4 ? 1 : mode == 5 ? 2 : mode == 6 ? 12 : t.ligne;
        if (mode >= 4 && mode <= 6)
          DS1_IWD_IWTRA[std::size_t(ligne)] = -std::abs(DS1_IWD_IWTRA[std::size_t(ligne)]);
        break;
      }
  if (!ecran && !traceur) statut = 1;
  if (mode == 2 || mode == 3 || statut != 0) return;
  if (ecran)
    LOC_OUVRIR_ECRAN(mode, type, statut);
  else
    LOC_OUVRIR_TRACEUR(mode, type, ligne, statut);
}

void DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(int type, std::string_view nom, int& statut) {
  statut = 0;
  int ligne = 0;
  if (type >= 1) {
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(3, type, ligne, statut);
    if (statut != 0) return;
    DS1_IWD_IWTRA[std::size_t(ligne)] = -std::abs(DS1_IWD_IWTRA[std::size_t(ligne)]);
  }
  DS1_IWD_NOM[std::size_t(ligne)] = std::string(nom.substr(0, std::size_t(DS1_IWD_LGMAX)));
}

void DS1_FERMER_POSTE_ECRAN() {
  if (DS1_PRM_IPOSTE[0] == 0) return;
  BEK_TRNS_MOD::BEK_EFFACER_POSTE(DS1_PRM_IPOSTE[0]);
  BEK_TRNS_MOD::BEK_FERMER_POSTE(DS1_PRM_IPOSTE[0]);
  DS1_PRM_IPOSTE[0] = 0;
  DS1_PRM_ITRN[0] = {};
}

}  // namespace XXDS7_PIL_MOD
