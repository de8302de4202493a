// The principal decoder: token loop and dispatch of command codes.
#include "Lib_principal/QOR_DECODAGE_PRINCIPAL_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include <utility>

#include "BD/PRJ_PROJET_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Base/QOR_COMMANDES_LANGAGE.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"
#include "ChgPhasSurch/CHGPHAS_DEF_CHARGE_PHASAGE.hpp"
#include "Comb_Charg/CMB_COMMANDES.hpp"
#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_LISTE_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dynamique/MPP_PARAM_MODE_MOD.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/FEU_VERIF_CST_MATERIAU_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Graphique/DS1_COMMANDES_MOD.hpp"
#include "Graphique/DS1_DESSIN_RESULTATS_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_REDESSIN_MOD.hpp"
#include "Graphique/DS1_CHARGES_VUES_MOD.hpp"
#include "Graphique/DS1_INIT_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_SOURIS_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_ANALYSE_MOD.hpp"
#include "Graphique/XXDMN_MOD.hpp"
#include "Graphique/XXDS11_SAV_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Lib_principal/QOR_AIDE_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Lib_principal/MDL_LISTER_DONNEES.hpp"
#include "Materiau/MAT_COMMANDES.hpp"
#include "Prec/PREC_COMMANDES.hpp"
#include "Surch/SURCH_0_EXECUTION_SURCHARGE_MOD.hpp"
#include "Surch/SURCH_COMMANDES.hpp"
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Resu_Liste/QOR_RESU_COMMANDES.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_DECODAGE_PRINCIPAL_MOD {
namespace {

using namespace QOR_MOTS_CLES;

using DEC_MOD::DEC_ETAT_LECTEUR;

// Views of the current pass, for the small commands below.
struct Vues {
  DS1_SEANCE::Seance* seance;  // the drawing mode's state
  CAR_MOD::TabCar* CAR;
  VUES::VueV VA, VB;
  VUES::VueK KA, KB;
};

// Consumes the pending token and makes the next one pending (inline items
// handled by the reader). ier non-zero: the input failed.
void LOC_JETON_SUIVANT(const Vues& v, int& ier) {
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  DEC_DECODAGE_SECONDAIRE_FICH(*v.CAR, v.VA, v.KA, v.VB, v.KB, ier);
}

bool LOC_FIN_LIGNE() {
  return DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_LIGNE || DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_ENTREE;
}

// Text of the pending token, for messages.
std::string LOC_TEXTE_JETON() {
  const auto& e = DEC_ETAT_LECTEUR;
  if (e.type == DEC_MOD::JETON_TEXTE) return "'" + std::string(CAR_MOD::CAR.texte(e.position, e.code)) + "'";
  if (e.type == DEC_MOD::JETON_MOT || e.type == DEC_MOD::JETON_ERREUR)
    return std::string(CAR_MOD::CAR.texte(e.position, e.lg_mot));
  if (e.type == DEC_MOD::JETON_NOMBRE) {
    char t[32];
    std::snprintf(t, sizeof t, "%.10g", e.dernier_nombre);
    return t;
  }
  return {};
}

// A reader error on the current command: message 1096 with the line, then
// the rest of the line is skipped. The pending token is dropped.
void LOC_ERREUR_LIGNE(int erreur, const std::string& detail) {
  QOR_SAUVER_PARAM_ERREUR(DEC_LECTEUR_MOD::DEC_KA());
  std::string t = DEC_MOD::DEC_TEXTE_ERREUR(erreur);
  if (!detail.empty()) t += " : " + detail;
  QORERR_MOD::QORERR_SIGNALER(1096, 11, erreur, t);
  if (!LOC_FIN_LIGNE()) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

// A file name of a command: Windows-1252 inside, UTF-8 on the disk.
std::string LOC_CHEMIN(std::int32_t position, std::int32_t lg) {
  return TEXTE_MOD::CP1252_VERS_UTF8(QOR_NOM_FICHIER(CAR_MOD::CAR.texte(position, lg)));
}

// The end of a small command: the line must end here.
void LOC_FIN_COMMANDE(const Vues& v, int& ier) {
  if (!LOC_FIN_LIGNE()) LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
  ier = 0;
}

// ERREUR 'name' opens (empties) the error file; ERREUR alone closes it.
void LOC_FICHIER_ERREUR(const Vues& v, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  const auto& e = DEC_ETAT_LECTEUR;
  if (e.type == DEC_MOD::JETON_TEXTE) {
    const std::string nom = LOC_CHEMIN(e.position, e.code);
    int s = 0;
    if (!DEC_LECTEUR_MOD::DEC_ECRITURE_REFUSEE(nom)) QORERR_MOD::QOR_OUVRIR_FICH_ERREUR(nom, false, s);
    if (s != 0) QORERR_MOD::QORERR_OUVERTURE_IMPOSSIBLE(nom);
    LOC_JETON_SUIVANT(v, ier);
    if (ier != 0) return;
  } else {
    QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  }
  LOC_FIN_COMMANDE(v, ier);
}

// LISTING 'name' makes the named file the listing (unit 81, emptied);
// LISTING alone gives the listing back to the console.
void LOC_FICHIER_LISTING(const Vues& v, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  const auto& e = DEC_ETAT_LECTEUR;
  if (e.type == DEC_MOD::JETON_TEXTE) {
    const std::string nom = LOC_CHEMIN(e.position, e.code);
    int s = 0;
    if (!DEC_LECTEUR_MOD::DEC_ECRITURE_REFUSEE(nom))
      GST_OUVERTURE_FIN_FICHIERSORTIECOURANT(0, UNITES_MOD::UNITE_LISTING, int(nom.size()), nom, *v.CAR, s);
    if (s != 0) QORERR_MOD::QORERR_OUVERTURE_IMPOSSIBLE(nom);
    LOC_JETON_SUIVANT(v, ier);
    if (ier != 0) return;
  } else {
    UNITES_MOD::FERMER(UNITES_MOD::UNITE_LISTING);
    int pag = 1, page = 0, unite = UNITES_MOD::UNITE_CONSOLE;
    GST_DEF_LECTURE_FORMAT_NUMFICH(1, pag, page, unite);
  }
  LOC_FIN_COMMANDE(v, ier);
}

// AFFICHAGE n sets the display level.
void LOC_NIVEAU_AFFICHAGE(const Vues& v, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  if (DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_NOMBRE) {
    LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
    return;
  }
  std::int32_t niveau = 0;
  if (DEC_MOD::DEC_ENTIER(DEC_ETAT_LECTEUR.dernier_nombre, niveau)) QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE = niveau;
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  LOC_FIN_COMMANDE(v, ier);
}

// STATISTIQUES: the use of both zones of the work memory and of the
// character table (size, top, high-water mark), then the base's counters.
void LOC_STATISTIQUES(const Vues& v, int& ier) {
  using FMT_FORTRAN_MOD::FMT_I;
  auto ligne = [](const char* quoi, std::int32_t taille, std::int32_t sommet, std::int32_t max) {
    TEXTE_MOD::ECRIRE_CONSOLE(std::string(quoi) + FMT_I(taille, 12) + FMT_I(sommet, 12) + FMT_I(max, 12));
  };
  TEXTE_MOD::ECRIRE_CONSOLE(" statistiques                   taille      sommet     maximum");
  for (auto [quoi, zone] : {std::pair{" memoire zone lecteur (octets)", v.KA}, {" memoire zone calcul  (octets)", v.KB}}) {
    std::int32_t taille = 0, sommet = 0, max = 0, util = 0;
    int e = 0;
    VAKA_MOD::VAKA_INFORMATIONS(taille, sommet, max, util, zone, e);
    if (e == 0) ligne(quoi, taille, sommet, max);
  }
  std::int32_t taille = 0, sommet = 0, max = 0;
  QOR_INFO_USE_TAB_CAR(taille, sommet, max);
  ligne(" table des caracteres          ", taille, sommet, max);
  VLD_ECRIRE_STATISTIQUES([](std::string_view l) { TEXTE_MOD::ECRIRE_CONSOLE(l); });
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
}

// NBPTE n: the maximum number of study points of the kernel structure (the
// number truncated); bars get their end points only once it is positive.
void LOC_NB_POINTS_ETUDE(const Vues& v, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  if (DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_NOMBRE) {
    LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
    return;
  }
  int n = 0, code = 0;
  if (DEC_MOD::DEC_ENTIER(DEC_ETAT_LECTEUR.dernier_nombre, n))
    QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, n, v.KB, code);
  if (code != 0) QORERR_MOD::QORERR_SIGNALER(1002, 2);  // "espace memoire insuffisant (zone : secondaire)"
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
}

// TITRE 'text' sets the general title of the listing pages.
void LOC_TITRE(const Vues& v, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return;
  const auto& e = DEC_ETAT_LECTEUR;
  if (e.type != DEC_MOD::JETON_TEXTE) {
    LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
    return;
  }
  std::string titre(CAR_MOD::CAR.texte(e.position, e.code));
  int lg = int(titre.size());
  QOR_LIREECRIRE_TITRE_GENERAL(1, lg, titre, *v.CAR);
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
}

// PAGE n [w]: lines of a page under its header, and the line width.
void LOC_FORMAT_PAGE(const Vues& v, int& ier) {
  int valeurs[2] = {0, 0};
  int nb = 0;
  for (;;) {
    LOC_JETON_SUIVANT(v, ier);
    if (ier != 0) return;
    if (DEC_ETAT_LECTEUR.type != DEC_MOD::JETON_NOMBRE || nb == 2) break;
    if (!DEC_MOD::DEC_ENTIER(DEC_ETAT_LECTEUR.dernier_nombre, valeurs[nb++])) return DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  }
  if (nb == 0 || valeurs[0] < 1 || (nb == 2 && valeurs[1] < 26)) {
    LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
    return;
  }
  int v1, v2, v3, v4, s = 0;
  GST_INIT_PARAM_FORMAT_PAGE(0, v1, v2, v3, v4, v.VA, v.KA, *v.CAR, s);
  v3 = valeurs[0];
  if (nb == 2) v2 = valeurs[1];
  GST_INIT_PARAM_FORMAT_PAGE(1, v1, v2, v3, v4, v.VA, v.KA, *v.CAR, s);
  LOC_FIN_COMMANDE(v, ier);
}

// "fin d'execution" on the console and in the listing.
void LOC_FIN_EXECUTION() {
  UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE, " fin d'execution");
  const int unite = GST_UNITE_COURANTE();
  if (unite != UNITES_MOD::UNITE_CONSOLE) {
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, {}, CAR_MOD::CAR);
    UNITES_MOD::ECRIRE_LIGNE(unite, " fin d'execution");
  }
}

// EXECUTE [family]: the option is taken from the family word; what follows
// on the line (case lists, run options) waits for the run drivers.
int LOC_OPTION_FAMILLE(int code, bool convoi) {
  switch (code) {
    case MOT_CHARG: return 1;
    case MOT_SURCH: return 2;
    case MOT_PHASAGE: return 3;
    case MOT_MODE: return 4;
    case MOT_FLAMB: return 5;
    case MOT_ACCELEROGRAMME: return 6;
    case MOT_SPECT: return 7;
    case MOT_DYNAMIQUE: return convoi ? 8 : 9;  // dynamic convoy / forced load
    case MOT_INCEN: return 10;
    default: return 0;
  }
}

// The critical-load request of EXECUTER FLAMB, as its tokens come: a result
// family word (CHARG, COMB, ETAT, PHASAGE) and its number for each loading,
// the fixed loading first when two are given; MODE and the number of modes.
struct DemandeFlamb {
  int codes[2] = {0, 0}, numeros[2] = {0, 0}, nb = 0;
  int attente = 0;  // the word waiting for its number (-1: MODE)
  int modes = 0;
  bool refus = false;  // a number beyond the integer range (message 1116): no run
};

// Takes the token into the request; false when it is none of its words.
bool LOC_JETON_FLAMB(const DEC_MOD::EtatLecteur& e, DemandeFlamb& f) {
  if (e.type == DEC_MOD::JETON_MOT) {
    if (e.code == MOT_CHARG || e.code == MOT_COMB || e.code == MOT_ETAT || e.code == MOT_PHASAGE) {
      f.attente = e.code;
      return true;
    }
    if (e.code == MOT_MODE) {
      f.attente = -1;
      return true;
    }
    return false;
  }
  if (e.type != DEC_MOD::JETON_NOMBRE || f.attente == 0) return false;
  std::int32_t n = 0;
  if (!DEC_MOD::DEC_ENTIER(e.dernier_nombre, n, f.attente == -1 ? "modes" : "cas")) f.refus = true;
  if (f.attente == -1) {
    f.modes = std::max(n, 0);
  } else if (f.nb < 2) {
    f.codes[f.nb] = f.attente;
    f.numeros[f.nb] = n;
    ++f.nb;
  }
  f.attente = 0;
  return true;
}

// The request handed to the critical-load run: one loading is the variable
// one; with two, the first is fixed.
void LOC_FIXER_DEMANDE_FLAMB(const DemandeFlamb& f) {
  DZZ_PARAM_CRITIQUE_MOD::Demande d;
  const int v = f.nb - 1;
  if (v >= 0) {
    d.code_variable = f.codes[v];
    d.numero_variable = f.numeros[v];
  }
  if (f.nb == 2) {
    d.code_fixe = f.codes[0];
    d.numero_fixe = f.numeros[0];
  }
  d.nb_modes = f.modes;
  DZZ_PARAM_CRITIQUE_MOD::DZZ_DEMANDE = d;
}

// The settings of EXECUTER MODE, as their tokens come: the number of modes
// (a number right after MODE, or after NOMBRE), METHODE 1 (inverse
// iteration) or 2 (subspace iteration), FREQUENCES the cut-off frequency in
// hertz, TAUX the cumulated participation in per cent, PAS the modes the
// subspace adds at each growth. A setting not given takes its default.
struct DemandeModes {
  int attente = 0;  // the word waiting for its number (MOT_NOMBRE for the count)
  double valeurs[5] = {0, 0, 0, 0, 0};  // count, cut-off, ratio, method, step
  bool vus[5] = {false, false, false, false, false};
  bool premier = true;  // no token taken yet after MODE
  std::string erreur;   // the token refused, if any
};

// The slot of a setting word, -1 when the word is none.
int LOC_REGLAGE_MODE(int code) {
  switch (code) {
    case MOT_NOMBRE: return 0;
    case MOT_FREQUENCES: return 1;
    case MOT_TAUX: return 2;
    case MOT_METHODE: return 3;
    case MOT_PAS: return 4;
    default: return -1;
  }
}

// Takes the token into the settings; false when the mode run has no use for
// it (d.erreur then says which token, unless it is no setting at all).
bool LOC_JETON_MODES(const DEC_MOD::EtatLecteur& e, DemandeModes& d) {
  const bool premier = std::exchange(d.premier, false);
  if (e.type == DEC_MOD::JETON_MOT && d.attente == 0 && LOC_REGLAGE_MODE(e.code) >= 0) {
    d.attente = e.code;
    return true;
  }
  if (e.type == DEC_MOD::JETON_NOMBRE && (d.attente != 0 || premier)) {
    const int k = d.attente != 0 ? LOC_REGLAGE_MODE(d.attente) : 0;
    const double x = e.dernier_nombre;
    const bool entier = k == 0 || k >= 3;
    if (!std::isfinite(x) || x < 0 || (entier && x > 1e9) || (k == 3 && x != 1 && x != 2) || d.vus[k]) {
      d.erreur = LOC_TEXTE_JETON();
      return false;
    }
    d.valeurs[k] = entier ? std::trunc(x) : x;
    d.vus[k] = true;
    d.attente = 0;
    return true;
  }
  if (d.attente != 0 || e.type == DEC_MOD::JETON_NOMBRE || e.type == DEC_MOD::JETON_LISTE ||
      e.type == DEC_MOD::JETON_TEXTE)
    d.erreur = LOC_TEXTE_JETON();
  return false;
}

// Returns true when the run can start (the state is saved).
bool LOC_EXECUTER(const Vues& v, int& type_calcul, int& ier) {
  int option = 1;
  int famille = 0;
  bool convoi = false, ressorts = false, tous_pas = true, positions = false;
  DEC_MOD::DEC_LISTE_NB() = 0;  // no list: every case of the family
  DemandeFlamb flamb;
  DemandeModes modes;
  std::string texte;  // the first text of the line: no fire case is named by one
  LOC_JETON_SUIVANT(v, ier);
  while (ier == 0 && !LOC_FIN_LIGNE()) {
    const auto& e = DEC_ETAT_LECTEUR;
    // A word the dictionary does not hold (NaN, a typing mistake) or a
    // malformed number refuses the run: it is not what the user asked.
    if (e.type == DEC_MOD::JETON_ERREUR) {
      LOC_ERREUR_LIGNE(e.code, LOC_TEXTE_JETON());
      return false;
    }
    if (famille == MOT_FLAMB && LOC_JETON_FLAMB(e, flamb)) {
      LOC_JETON_SUIVANT(v, ier);
      continue;
    }
    if (famille == MOT_MODE) {
      if (LOC_JETON_MODES(e, modes)) {
        LOC_JETON_SUIVANT(v, ier);
        continue;
      }
      if (!modes.erreur.empty()) {
        LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, modes.erreur + " (EXECUTER MODE [NOMBRE] <n> [METHODE 1|2] "
                                                                   "[FREQUENCES <f>] [TAUX <pourcent>] [PAS <k>])");
        return false;
      }
    }
    if (e.type == DEC_MOD::JETON_NOMBRE || e.type == DEC_MOD::JETON_LISTE) {
      // The cases to run: the run list of the reader.
      std::int32_t nb = 0;
      int erreur = 0;
      const std::int32_t jetons = e.compteur_jetons;
      QOR_DECODAGELISTEEXTERNE(*v.CAR, v.VA, v.KA, nb, erreur);
      if (erreur != 0) {
        LOC_ERREUR_LIGNE(erreur, {});
        return false;
      }
      if (e.compteur_jetons != jetons) continue;  // the token after the list is pending
    }
    if (e.type == DEC_MOD::JETON_TEXTE && texte.empty()) texte = LOC_TEXTE_JETON();
    if (e.type == DEC_MOD::JETON_MOT) {
      if (famille == 0 && LOC_OPTION_FAMILLE(e.code, false) != 0) famille = e.code;
      if (e.code == MOT_CONVOI) convoi = true;
      if (e.code == MOT_FONDATION) ressorts = true;
      // A time history stores every step (OUI, the default) or the last (NON).
      if (e.code == MOT_OUI || e.code == MOT_NON) tous_pas = e.code == MOT_OUI;
      // A moving-load run lists where it placed the loads (POSITION).
      if (e.code == MOT_POSITION) positions = true;
    }
    LOC_JETON_SUIVANT(v, ier);
  }
  if (ier != 0 || flamb.refus) return false;
  // A text in a fire run is refused, as RESULTATS INCEN refuses it.
  if (famille == MOT_INCEN && !texte.empty()) {
    LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, texte + " (EXECUTER INCEN [<cas>])");
    return false;
  }
  // The cases of the run list are numbers of cases: a number beyond the
  // integer range refuses the run (message 1116).
  const auto& l = DEC_ETAT_LECTEUR;
  for (std::int32_t i = 0; i < l.nb_liste; ++i) {
    std::int32_t n = 0;
    if (!DEC_MOD::DEC_ENTIER(v.VA(l.origine_liste + i), n, famille == MOT_PHASAGE ? "phasage" : "cas")) return false;
  }
  if (famille != 0) option = LOC_OPTION_FAMILLE(famille, convoi);
  TIM1_RESOL_MOD::TIM1_FIXER_TOUS_PAS(option, tous_pas);  // for the time-history kinds only
  SURCH_0_EXECUTION_SURCHARGE_MOD::SURCH_FIXER_POSITIONS(positions);
  // FONDATION: the load cases (11) or the phasings (12) with nonlinear
  // foundation springs.
  if (ressorts && (option == 1 || option == 3)) option = option == 1 ? 11 : 12;
  if (famille == MOT_FLAMB) LOC_FIXER_DEMANDE_FLAMB(flamb);
  if (famille == MOT_MODE) {
    if (modes.attente != 0) {  // a setting word without its number
      LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU,
                       std::string(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(modes.attente)) + " sans valeur");
      return false;
    }
    const double* m = modes.valeurs;
    MPP_PARAM_MODE_MOD::MPP_FIXER_OPTIONS(std::int32_t(m[0]), m[1], m[2], std::int32_t(m[3]), std::int32_t(m[4]));
  }
  const int valeur = QOR_VALEUR_OPTION_EXECUTER(option);
  // The decoding state and the structure go to the database: the run reads
  // them back, and the next decoding pass resumes from them.
  QOR_SAV_COMMONS_MOD::QOR_SAV_VARIANTE_EXEC = 1;
  QOR_SAV_COMMONS_MOD::QOR_SAV_GENRE_EXEC = valeur;
  int e = 0;
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, *v.CAR, v.VA, v.VA, v.KA, e);
  ier = 0;
  if (e != 0) {
    TEXTE_MOD::ECRIRE_CONSOLE(" sauvegarde de l'etat avant calcul : code " + std::to_string(e));
    QORERR_MOD::QORERR_SIGNALER(2012, 0, 2);  // the run cannot start; decoding goes on
    return false;
  }
  type_calcul = valeur == 11 ? CALCUL_CHARGES : valeur == 13 ? CALCUL_RESSORTS : valeur;
  return true;
}

// No model: sizes, numbering, fibres and the per-bar tables of the other
// owners emptied, the kernel zone empty, the reader's problem-type map
// cleared.
void LOC_VIDER_MODELE() {
  int e = 0;
  MDL_DESALLOC_PARAM_STRUCTURE(e);
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
  MDL_MODELE_MOD::MDL_REPRENDRE_ETAT_RESTAURE();
  QOR_BLOC_MOD::QOR_VIDER_ZONE_CALCUL(e);
}

// The commands of the data files left unread at the end of the run.
constexpr int MSG_APRES_FIN = 1157;

// Action asked by a project command: a fresh base, the base reopened, or the
// end of the run. Returns true when the pass ends.
bool LOC_ACTION_PROJET(int action, int& type_calcul, int& ier) {
  namespace P = QOR_PARAMETRES_MOD;
  using namespace PRJ_PROJET_MOD;
  if (action == ACTION_FIN) {
    // What the data files still hold after the end is never read: said.
    const auto reste = DEC_LECTEUR_MOD::DEC_LIGNES_NON_LUES();
    if (reste.nb > 0)
      QORERR_MOD::QORERR_SIGNALER(MSG_APRES_FIN, 0, 0,
                                  std::to_string(reste.nb) + (reste.nb > 1 ? " lignes" : " ligne") +
                                      ", a partir de la ligne " + std::to_string(reste.premiere) + " : " + reste.texte);
    LOC_FIN_EXECUTION();
    type_calcul = CALCUL_FIN;
    return true;
  }
  if (action != ACTION_BASE_NEUVE && action != ACTION_ROUVRIR_BASE) return false;
  if (action == ACTION_BASE_NEUVE) {
    // A fresh start: an empty base and no current project.
    for (const char* f : {"BASEIND", "BASEDAT"}) (void)VLD_EFFACER_FICHIER(f);
    PRJ_PROJET_MOD::PRJ_LG_NOM_COURANT = 0;
    // The model of the closed project goes too: empty as after the start-up,
    // with nothing to save.
    LOC_VIDER_MODELE();
    PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = false;
  }
  int e = 0;
  VLD_OUVERTURE_BASE(action == ACTION_BASE_NEUVE, P::BD_NUM_BASE, UNITES_MOD::UNITE_BASEIND, 7, "BASEIND",
                     UNITES_MOD::UNITE_BASEDAT, 7, "BASEDAT", e);
  if (e != 0) {
    QOR_SIGNALER_OUVERTURE_BASE();
    ier = DEC_PRINC_ECHEC;
    type_calcul = CALCUL_FIN;
    return true;
  }
  return false;
}


// True when the code has a handler in one of the command tables.
bool LOC_COMMANDE_CONSTRUITE(int code);

// The command built whose word differs from `mot` by one letter (added,
// dropped or changed), "" when none: what a misspelt command may have meant.
std::string LOC_COMMANDE_VOISINE(std::string_view mot) {
  auto voisins = [](std::string_view a, std::string_view b) {
    if (a.size() < b.size()) std::swap(a, b);
    if (a.size() - b.size() > 1 || b.size() < 3) return false;
    std::size_t i = 0;
    while (i < b.size() && a[i] == b[i]) ++i;
    if (a.size() == b.size()) return a.substr(i + 1) == b.substr(i + 1);
    return a.substr(i + 1) == b.substr(i);
  };
  for (int code = 1; code <= 32767; ++code) {
    if (!QOR_COMMANDES_LANGAGE::QOR_EST_COMMANDE(code) || !LOC_COMMANDE_CONSTRUITE(code)) continue;
    const std::string_view m = DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(code);
    if (!m.empty() && m != mot && voisins(m, mot)) return std::string(m);
  }
  return {};
}

// A keyword that is no command, or a command whose handler is not in the
// program yet; a word one letter away from a command built names it.
void LOC_COMMANDE_INCONNUE(int code) {
  std::string mot(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(code));
  if (mot.empty()) mot = LOC_TEXTE_JETON();
  std::string texte = QOR_COMMANDES_LANGAGE::QOR_EST_COMMANDE(code) ? "commande non disponible dans cette version : " + mot
                                             : "pas une commande : " + mot;
  const std::string voisine = LOC_COMMANDE_VOISINE(mot);
  if (!voisine.empty()) texte += " (commande voisine : " + voisine + ")";
  LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, texte);
}

// A model definition or combination command: it changes the data. Its failures were
// reported; the decoder skips what is left of the line (status 100), and
// only a failure of the input itself ends the pass.
void LOC_MODELE(const Vues& v, DEC_COMMANDES_MOD::Handler handler, int& ier) {
  handler(*v.CAR, v.VA, v.KA, v.VB, v.KB, ier);
  PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = true;
  if (ier == DEC_MOD::ERR_LECTURE) return;
  if (ier != 0) ier = DEC_MOD::DEC_STATUT_SYNTAXE;
}

// The status of a command that changes no data: a reading failure as it is,
// any other failure a syntax error that ends its line.
void LOC_STATUT_LISTE(int& ier) {
  if (ier == DEC_MOD::ERR_LECTURE) return;
  if (ier != 0) ier = DEC_MOD::DEC_STATUT_SYNTAXE;
}
// A listing command: it reads stored results and changes no data. Its
// failures were reported; only a failure of the input itself ends the pass.
void LOC_LISTE(const Vues& v, DEC_COMMANDES_MOD::Handler handler, int& ier) {
  handler(*v.CAR, v.VA, v.KA, v.VB, v.KB, ier);
  LOC_STATUT_LISTE(ier);
}

// ---- this folder's commands: each returns true when the pass ends ---------------------------
bool CMD_LISTER(const Vues& v, int&, int&) {
  // Lists, changes nothing; its failures are reported by messages. The
  // kernel's real array is the one the mass listing may extend.
  MDL_LISTER_DONNEES(*v.CAR, v.VA, v.KA, v.VB, v.VB, v.KB);
  return false;
}
bool CMD_LIRE(const Vues& v, int&, int& ier) {
  DEC_LECTEUR_MOD::DEC_COMMANDE_LIRE(*v.CAR, v.VA, v.KA, ier);
  ier = 0;  // a missing file was reported; reading goes on
  return false;
}
bool CMD_FICHIER_ERREUR(const Vues& v, int&, int& ier) { return LOC_FICHIER_ERREUR(v, ier), false; }
bool CMD_LISTING(const Vues& v, int&, int& ier) { return LOC_FICHIER_LISTING(v, ier), false; }
bool CMD_AFFICHAGE(const Vues& v, int&, int& ier) { return LOC_NIVEAU_AFFICHAGE(v, ier), false; }
bool CMD_TITRE(const Vues& v, int&, int& ier) { return LOC_TITRE(v, ier), false; }
bool CMD_NB_POINTS_ETUDE(const Vues& v, int&, int& ier) { return LOC_NB_POINTS_ETUDE(v, ier), false; }
bool CMD_STATISTIQUES(const Vues& v, int&, int& ier) { return LOC_STATISTIQUES(v, ier), false; }
bool CMD_PAGE(const Vues& v, int&, int& ier) { return LOC_FORMAT_PAGE(v, ier), false; }
// Reading starts again from the console.
bool CMD_REPRISE(const Vues&, int&, int&) {
  DEC_LECTEUR_MOD::DEC_VIDER_PILE();
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = false;
  return false;
}
// The data count as saved.
bool CMD_VALIDER(const Vues& v, int&, int& ier) {
  PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = false;
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
  return false;
}
bool CMD_EXECUTER(const Vues& v, int& type_calcul, int& ier) { return LOC_EXECUTER(v, type_calcul, ier) && ier == 0; }
// FIN closes the command of several lines before it (which ended at this
// line): nothing more to do.
bool CMD_FIN(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
  return false;
}
// DORMEL and NODORMEL: the moving-load runs of this pass forced through the
// traffic engine, or released to the usual choice.
bool LOC_FORCER_DORMEL(const Vues& v, bool forcer, int& ier) {
  SURCH_LECTURE_SURCH_DORMEL_MOD::SURCH_FORCER_DORMEL(forcer);
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
  return false;
}
bool CMD_DORMEL(const Vues& v, int&, int& ier) { return LOC_FORCER_DORMEL(v, true, ier); }
bool CMD_NODORMEL(const Vues& v, int&, int& ier) { return LOC_FORCER_DORMEL(v, false, ier); }
void LOC_DESSIN_DU_PROJET(const Vues& v, bool avant);
bool CMD_PROJET(const Vues& v, int&, int&) {
  namespace P = QOR_PARAMETRES_MOD;
  const bool dessin = v.seance->DESSIN_ACTIF;
  v.seance->DESSIN_ACTIF_RESTAURE.reset();
  PRJ_PROJET_MOD::PRJ_OUVERTURE_PROJET(P::BD_NUM_BASE, UNITES_MOD::UNITE_BASEIND, 7, "BASEIND",
                                       UNITES_MOD::UNITE_BASEDAT, 7, "BASEDAT", *v.CAR, v.VA, v.KA);
  // The project's state is restored (or the work's, after a failed opening).
  QOR_BLOC_MOD::QOR_SUIVRE_ORIGINES_CALCUL();
  MDL_MODELE_MOD::MDL_REPRENDRE_ETAT_RESTAURE();
  if (v.seance->DESSIN_ACTIF_RESTAURE) LOC_DESSIN_DU_PROJET(v, dessin);
  return false;
}
bool CMD_DETRUIRE(const Vues& v, int&, int&) {
  PRJ_PROJET_MOD::PRJ_DESTRUCTION_PROJET(*v.CAR, v.VA, v.KA);
  return false;
}
// The end, close and save commands of the projects.
bool CMD_FERMER_ENREGISTRER(const Vues& v, int& type_calcul, int& ier) {
  int action = 0;
  PRJ_PROJET_MOD::PRJ_FERMER_ENREGISTRER_PROJET(QOR_PARAMETRES_MOD::BD_NUM_BASE, 7, "BASEIND", 7, "BASEDAT",
                                                action, *v.CAR, v.VA, v.KA);
  return LOC_ACTION_PROJET(action, type_calcul, ier);
}

// The drawing mode: open from DESSIN until the decoder hands over to a run
// or ends (the session's DESSIN_ACTIF).
void LOC_FERMER_DESSIN(DS1_SEANCE::Seance& seance) {
  if (!seance.DESSIN_ACTIF) return;
  DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
  seance.DESSIN_ACTIF = false;
}
// DESSIN opens the drawing mode (nothing when it is open); a failure was
// said by its message and reading goes on.
bool CMD_DESSIN(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  DS1_CHARGES_VUES_MOD::DS1_INSTALLER_DESSINS_CHARGES(*v.seance);
  DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(*v.seance);
  if (v.seance->DESSIN_ACTIF) return false;
  // The decoding state goes to the database and comes back over a work
  // stack reset, as around a run: the drawing takes the whole free work
  // zone. The listing's page count is kept.
  QOR_SAV_COMMONS_MOD::QOR_SAV_VARIANTE_EXEC = 1;
  int e = 0;
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(-1, *v.CAR, v.VA, v.VA, v.KA, e);
  if (e == 0) QOR_REPRENDRE_ETAT_DECODAGE(*v.CAR, e);
  if (e != 0) {
    // The state could not make the round trip: the drawing mode stays closed.
    TEXTE_MOD::ECRIRE_CONSOLE(" sauvegarde de l'etat avant le mode dessin : code " + std::to_string(e));
    QORERR_MOD::QORERR_SIGNALER(1063, 2);
    return false;
  }
  DS1_ANALYSE_MOD::DS1_INSTALLER_SERVICES(*v.seance);
  DS1_INIT_MOD::DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(*v.seance, true, true, *v.CAR, v.KA, v.VB, v.KB,
                                                  v.seance->DESSIN_ACTIF);
  return false;
}
// A state read back by the project command brings the drawing mode's flag:
// open before and after, the frame and the views are set up again in the
// window as it is; open after only, the drawing mode opens on the drivers
// and parameters the state brought, the commands still read from where they
// come; open before only, it closes.
void LOC_DESSIN_DU_PROJET(const Vues& v, bool avant) {
  DS1_SEANCE::Seance& s = *v.seance;
  const bool apres = *s.DESSIN_ACTIF_RESTAURE;
  if (avant && !apres) return LOC_FERMER_DESSIN(s);
  if (!apres) return;
  DS1_CHARGES_VUES_MOD::DS1_INSTALLER_DESSINS_CHARGES(s);
  DS1_DESSIN_RESULTATS_MOD::DS1_INSTALLER_DESSIN_RESULTATS(s);
  if (!avant) DS1_ANALYSE_MOD::DS1_INSTALLER_SERVICES(s);
  DS1_INIT_MOD::DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(s, false, !avant, *v.CAR, v.KA, v.VB, v.KB, s.DESSIN_ACTIF);
  // The window kept: the views, the format and the frame of the project's structure.
  if (avant && s.DESSIN_ACTIF) DS1_X2D_MOD::DS1_X2D_OUVERTURE_VUES(s, *v.CAR, v.VB, v.KB);
}

// CLAVIER: the whole window for the drawing, commands typed (drawing mode
// open only).
bool CMD_CLAVIER(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  if (!v.seance->DESSIN_ACTIF) return false;
  bool menu = false, clavier = true;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(v.seance->etendue, 1, menu, clavier);
  DS1_INIT_ENV_MOD::DS1_INIT_DESSINCLAVIER(v.seance->postes, DS1_REDESSIN_FENETRE(*v.seance, *v.CAR, v.VB, v.KB));
  DS1_INIT_ENV_MOD::DS1_FIXER_FIN_SAISIE(v.seance->fenetre, false);
  return false;
}

// The words the window's menus compose to leave it (drawing mode open
// only): QUIT ("Quitter") closes the drawing mode, as a run does; RET
// ("Retour module calcul") ends the reading in the window, the drawing
// staying open: the next commands come from the console or the data file
// (CLAVIER or MENUSOURIS gives the window the reading again).
bool CMD_QUIT(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  LOC_FERMER_DESSIN(*v.seance);
  return false;
}
bool CMD_RET(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  if (v.seance->DESSIN_ACTIF) DS1_INIT_ENV_MOD::DS1_FIXER_FIN_SAISIE(v.seance->fenetre, true);
  return false;
}

// The commands of the drawing mode: opening and laying out the window, the
// views, the results, loads and phasing drawn, saving and printing.
const std::vector<int>& LOC_COMMANDES_DESSIN() {
  static const std::vector<int> codes = [] {
    std::vector<int> c = {MOT_DESSIN, MOT_PARAMDESSIN, MOT_ECRAN,  MOT_TRACEUR,  MOT_PORT,  MOT_CLAVIER,
                          MOT_MENUSOURIS, MOT_SOURIS, MOT_NBMENUS, MOT_DEFMENU, MOT_MENU, MOT_SAUVER,
                          MOT_IMPRIMER, MOT_QUIT,  MOT_RET,    MOT_AIDE,     MOT_DEPLA, MOT_EFFORT,
                          MOT_CONTR,  MOT_PRESS, MOT_CONTRG, MOT_CABLE,    MOT_VISU};
    for (const auto& d : DS1_TABLE_COMMANDES()) c.push_back(d.code);
    return c;
  }();
  return codes;
}

// Of those, the ones that need the drawing mode: the rest (opening it,
// choosing its drivers, the user menus' definitions, the cables and
// generalised stresses, the help, the system command) are also commands of
// the main prompt.
bool LOC_SEULEMENT_DESSIN(int code) {
  for (const int c : {MOT_DESSIN, MOT_PARAMDESSIN, MOT_ECRAN, MOT_TRACEUR, MOT_PORT, MOT_NBMENUS, MOT_DEFMENU,
                      MOT_AIDE, MOT_CONTRG, MOT_CABLE, MOT_SYSTEME})
    if (c == code) return false;
  const auto& d = LOC_COMMANDES_DESSIN();
  return std::find(d.begin(), d.end(), code) != d.end();
}

// Words of codes.
std::vector<std::string> LOC_MOTS(const std::vector<int>& codes) {
  std::vector<std::string> mots;
  for (const int c : codes) mots.emplace_back(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(c));
  return mots;
}

// AIDE (the help menu's "Aide QOR"): the words of the commands that may be
// given where it is read, in alphabetical order, and where they are
// described: in the drawing mode those of the drawing mode, at the main
// prompt every command of this version but those that need the drawing
// mode. AIDE word: that command's role and forms from the reference.
bool CMD_AIDE(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  if (DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_MOT) {
    const int code = DEC_ETAT_LECTEUR.code;
    LOC_JETON_SUIVANT(v, ier);
    if (ier != 0) return false;
    LOC_FIN_COMMANDE(v, ier);
    const std::string mot(DEC_DICTIONNAIRE_MOD::DEC_MOT_CODE(code));
    if (!QOR_COMMANDES_LANGAGE::QOR_EST_COMMANDE(code)) {
      TEXTE_MOD::ECRIRE_CONSOLE(" AIDE : " + mot + " n'est pas une commande (AIDE seul les liste)");
      return false;
    }
    const auto lignes = QOR_AIDE_MOD::QOR_AIDE_ENTREE(QOR_AIDE_MOD::QOR_AIDE_FICHIER(), mot);
    if (lignes.empty()) {
      TEXTE_MOD::ECRIRE_CONSOLE(" AIDE : pas d'aide pour " + mot + " (fichier " + QOR_AIDE_MOD::QOR_AIDE_FICHIER() +
                                ") ; voir doc/commandes.md");
      return false;
    }
    TEXTE_MOD::ECRIRE_CONSOLE(" Formes de " + mot + " (doc/commandes.md) :");
    for (const auto& l : lignes) TEXTE_MOD::ECRIRE_CONSOLE(" " + l);
    return false;
  }
  LOC_FIN_COMMANDE(v, ier);
  if (v.seance->DESSIN_ACTIF) {
    QOR_AIDE_MOD::QOR_AIDE_ECRIRE_MOTS(" Commandes du mode dessin (decrites dans doc/commandes.md) :",
                                       LOC_MOTS(LOC_COMMANDES_DESSIN()));
    return false;
  }
  std::vector<int> principales;
  for (int code = 1; code < 4096; ++code)
    if (QOR_COMMANDES_LANGAGE::QOR_EST_COMMANDE(code) && LOC_COMMANDE_CONSTRUITE(code) && !LOC_SEULEMENT_DESSIN(code))
      principales.push_back(code);
  QOR_AIDE_MOD::QOR_AIDE_ECRIRE_MOTS(
      " Commandes (decrites dans doc/commandes.md ; AIDE mot : les formes d'une commande) :",
      LOC_MOTS(principales));
  return false;
}

// MENUSOURIS: the window with its menu bars, the commands given by mouse
// (drawing mode open only).
bool CMD_MENUSOURIS(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  if (!v.seance->DESSIN_ACTIF) return false;
  bool menu = true, clavier = false;
  DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(v.seance->etendue, 1, menu, clavier);
  DS1_INIT_ENV_MOD::DS1_INIT_MENUINTERACTIFS(v.seance->environnement(),
                                             DS1_REDESSIN_FENETRE(*v.seance, *v.CAR, v.VB, v.KB));
  DS1_INIT_ENV_MOD::DS1_FIXER_FIN_SAISIE(v.seance->fenetre, false);
  return false;
}
// SOURIS: the mouse loop, until a click has handed a command line over
// (drawing mode open only).
bool CMD_SOURIS(const Vues& v, int&, int& ier) {
  LOC_JETON_SUIVANT(v, ier);
  if (ier != 0) return false;
  LOC_FIN_COMMANDE(v, ier);
  if (v.seance->DESSIN_ACTIF)
    DS1_SOURIS_MOD::DS1_MENUSINTERACTIFS(v.seance->souris, v.seance->environnement(), v.seance->vue, *v.CAR, v.VA, v.KA,
                                         v.VB, v.KB);
  return false;
}

// SAUVER and IMPRIMER: the picture drawn again in a file or on the printer
// (SAUVER only while the drawing mode is open).
bool CMD_SAUVER(const Vues& v, int&, int& ier) {
  XXDS11_SAV_MOD::DS1_SAUV_DESSINECRAN_SURFICHIER(*v.seance, v.seance->DESSIN_ACTIF, *v.CAR, v.VA, v.KA, v.VB, v.KB,
                                                  ier);
  return false;
}

// ECRAN, TRACEUR, PORT: the drivers of the drawing mode and their files.
bool CMD_PILOTES(const Vues& v, int&, int& ier) {
  XXDS7_PIL_MOD::DS1_DEFINITIONPILOTEGRAPHIQUE(
      v.seance->postes, v.seance->DESSIN_ACTIF,
      [&] {
        DS1_INIT_ENV_MOD::DS1_DISPOSER_FENETRE(v.seance->environnement(),
                                               DS1_REDESSIN_FENETRE(*v.seance, *v.CAR, v.VB, v.KB));
      },
      *v.CAR, v.VA, v.KA, v.VB, v.KB, ier);
  return false;
}

// PARAMDESSIN reads the drawing section of the parameter file, which
// follows the dictionary there: each time from its start, so that reading
// it again gives the same values. A value that is no number ends the run
// (message 1080); a section cut short is said and reading goes on.
bool CMD_PARAMDESSIN(const Vues& v, int& type_calcul, int& ier) {
  int statut = 1;
  DS1_LEC_FICHPARAM_MOD::DS1_LECTURE_PARAMDESSIN_FICHPARAM(v.seance->parametres, UNITES_MOD::UNITE_PARAM, statut);
  if (statut != 0) QORERR_MOD::QORERR_SIGNALER(1080, 4, 4);
  if (statut == 1) {
    type_calcul = CALCUL_FIN;
    return true;
  }
  LOC_JETON_SUIVANT(v, ier);
  if (ier == 0) LOC_FIN_COMMANDE(v, ier);
  return false;
}

// NBMENUS, DEFMENU: the user menus, in any mode; MENU shows one while the
// drawing mode is open (otherwise its line is dropped).
bool CMD_NBMENUS(const Vues& v, int&, int& ier) {
  XXDMN_MOD::DS1_DEFINITION_NBMAX_MENU(v.seance->menus, *v.CAR, v.VA, v.KA, ier);
  return false;
}
bool CMD_DEFMENU(const Vues& v, int&, int& ier) {
  XXDMN_MOD::DS1_DEFINITION_1MENU(v.seance->menus, *v.CAR, v.VA, v.KA, ier);
  return false;
}
bool CMD_MENU(const Vues& v, int&, int& ier) {
  if (v.seance->DESSIN_ACTIF) {
    XXDMN_MOD::DS1_EXECUTION_1MENU(v.seance->menus, v.seance->relais, v.seance->etendue, *v.CAR, v.VA, v.KA, ier);
    return false;
  }
  DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
  ier = 0;
  return false;
}

struct CommandePrincipale {
  int code;
  bool (*executer)(const Vues& v, int& type_calcul, int& ier);
};
constexpr CommandePrincipale TABLE_PRINCIPALE[] = {
    {MOT_LISTER, CMD_LISTER},           {MOT_LIRE, CMD_LIRE},
    {MOT_ERREUR, CMD_FICHIER_ERREUR},   {MOT_LISTING, CMD_LISTING},
    {MOT_AFFICHAGE, CMD_AFFICHAGE},     {MOT_TITRE, CMD_TITRE},
    {MOT_NBPTE, CMD_NB_POINTS_ETUDE},   {MOT_STATISTIQUES, CMD_STATISTIQUES},
    {MOT_PAGE, CMD_PAGE},               {MOT_REPRISE, CMD_REPRISE},
    {MOT_VALIDER, CMD_VALIDER},         {MOT_EXECUTER, CMD_EXECUTER},
    {MOT_PROJET, CMD_PROJET},           {MOT_DETRUIRE, CMD_DETRUIRE},
    {MOT_FINIR, CMD_FERMER_ENREGISTRER}, {MOT_FERMER, CMD_FERMER_ENREGISTRER},
    {MOT_ENREGISTRER, CMD_FERMER_ENREGISTRER}, {MOT_FIN, CMD_FIN},
    {MOT_DORMEL, CMD_DORMEL},           {MOT_NODORMEL, CMD_NODORMEL},
    {MOT_DESSIN, CMD_DESSIN},           {MOT_CLAVIER, CMD_CLAVIER},
    {MOT_PARAMDESSIN, CMD_PARAMDESSIN}, {MOT_ECRAN, CMD_PILOTES},
    {MOT_TRACEUR, CMD_PILOTES},         {MOT_PORT, CMD_PILOTES},
    {MOT_NBMENUS, CMD_NBMENUS},         {MOT_DEFMENU, CMD_DEFMENU},
    {MOT_MENU, CMD_MENU},
    {MOT_MENUSOURIS, CMD_MENUSOURIS},   {MOT_SOURIS, CMD_SOURIS},
    {MOT_QUIT, CMD_QUIT},               {MOT_RET, CMD_RET},
    {MOT_AIDE, CMD_AIDE},
    {MOT_SAUVER, CMD_SAUVER},           {MOT_IMPRIMER, CMD_SAUVER},
};

// The command tables of the folders whose commands change the data, then
// the results listings'.
using TableCommandes = std::span<const DEC_COMMANDES_MOD::Commande> (*)();
constexpr TableCommandes TABLES_MODELE[] = {
    MDL_TABLE_COMMANDES, MAT_TABLE_COMMANDES, CMB_TABLE_COMMANDES, CHGPHAS_DEF_MOD::CHG_TABLE_COMMANDES,
    PREC_TABLE_COMMANDES, MP_DEF_MASSE_MODALE::DYN_TABLE_COMMANDES, SURCH_TABLE_COMMANDES,
    FEU_COMMANDES::FEU_TABLE_COMMANDES};

bool LOC_COMMANDE_CONSTRUITE(int code) {
  for (const auto table : TABLES_MODELE)
    if (DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(table(), code)) return true;
  if (DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(QOR_RESU_TABLE_COMMANDES(), code)) return true;
  if (DS1_COMMANDES_MOD::DS1_CHERCHER_COMMANDE(code)) return true;
  for (const auto& c : TABLE_PRINCIPALE)
    if (c.code == code) return true;
  return false;
}

// Dispatch of one command, its keyword pending. Returns true when the pass
// ends (type_calcul set).
bool LOC_COMMANDE(const Vues& v, int code, int& type_calcul, int& ier) {
  ier = 0;
  // In the drawing mode DEPLA, EFFORT, CONTR, PRESS and CONTRG draw results
  // (a result that could not be drawn was said by its message); closed, the
  // first four skip their line with a warning.
  if (DS1_DESSIN_RESULTATS_MOD::DS1_COMMANDE_DESSIN_RESULTAT(*v.seance, v.seance->DESSIN_ACTIF, code, *v.CAR, v.VA,
                                                             v.KA, v.VB, v.KB))
    return false;
  // The drawings of cables, loads and phasing (CABLE in the drawing mode, VISU).
  if (DS1_CHARGES_VUES_MOD::DS1_COMMANDE_DESSIN_CHARGES(*v.seance, v.seance->DESSIN_ACTIF, code, *v.CAR, v.VA, v.KA,
                                                        v.VB, v.KB, ier))
    return false;
  for (const auto table : TABLES_MODELE)
    if (const auto* c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(table(), code)) {
      LOC_MODELE(v, c->executer, ier);
      // A fire bar keeps the material of its fire section (a mismatch is
      // told; the data stay as given).
      if (code == MOT_MATERIAUX && ier == 0) {
        int st = 0;
        FEU_VERIF_CST_MATERIAU_MOD::FEU_VERIF_CST_MATERIAU(st);
      }
      return false;
    }
  if (const auto* c = DEC_COMMANDES_MOD::DEC_CHERCHER_COMMANDE(QOR_RESU_TABLE_COMMANDES(), code)) {
    LOC_LISTE(v, c->executer, ier);
    return false;
  }
  // The drawing views' commands change no data either.
  if (const auto* c = DS1_COMMANDES_MOD::DS1_CHERCHER_COMMANDE(code)) {
    c->executer(*v.seance, *v.CAR, v.VA, v.KA, v.VB, v.KB, ier);
    LOC_STATUT_LISTE(ier);
    return false;
  }
  for (const auto& c : TABLE_PRINCIPALE)
    if (c.code == code) return c.executer(v, type_calcul, ier);
  LOC_COMMANDE_INCONNUE(code);
  return false;
}

}  // namespace

int QOR_VALEUR_OPTION_EXECUTER(int option) {
  switch (option) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 11;
    case 11: return 12;
    case 12: return 13;
    default: return option >= 4 && option <= 10 ? option : 1;
  }
}

namespace {
void LOC_DECODAGE(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB,
                  VUES::VueK KB, int& type_calcul, int& ier) {
  const Vues v{&seance, &CAR, VA, VB, KA, KB};
  PRJ_PROJET_MOD::PRJ_FIN_AUTORISEE = true;
  SURCH_LECTURE_SURCH_DORMEL_MOD::SURCH_FORCER_DORMEL(false);  // each pass chooses again
  type_calcul = CALCUL_FIN;
  ier = DEC_PRINC_OK;
  // A token in error outside a command is reported and its line skipped;
  // any other token but a command word is unexpected there.
  const auto hors_commande = [] {
    if (DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_ERREUR) {
      DEC_JETON_MOD::DEC_SIGNALER_JETON_INVALIDE();
      DEC_JETON_MOD::DEC_SAUTER_LIGNE();
    } else {
      LOC_ERREUR_LIGNE(DEC_MOD::ERR_MOT_INATTENDU, LOC_TEXTE_JETON());
    }
  };
  for (;;) {
    int e = 0;
    if (!DEC_JETON_MOD::DEC_COMMANDE_SUIVANTE(CAR, VA, KA, VB, KB, e, hors_commande)) {
      if (e != 0) {
        ier = DEC_PRINC_ECHEC;
        return;
      }
      LOC_FIN_EXECUTION();
      type_calcul = CALCUL_FIN;
      return;
    }
    const int code = DEC_ETAT_LECTEUR.code;
    QOR_SAUVER_PARAM_ERREUR(KA);
    DEC_MOD::DEC_CODE_COMMANDE = code;
    int statut = 0;
    const bool fin = LOC_COMMANDE(v, code, type_calcul, statut);
    // What the command wrote reaches its files now: a listing or error file
    // that could not take it (a full disk) is said at this command.
    QORERR_MOD::QORERR_VERIFIER_ECRITURES();
    if (statut == DEC_MOD::DEC_STATUT_SYNTAXE) {
      // A syntax error was reported: skip what is left of its line.
      if (!LOC_FIN_LIGNE()) DEC_JETON_MOD::DEC_SAUTER_LIGNE();
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      continue;
    }
    if (statut != 0) {
      ier = DEC_PRINC_ECHEC;
      return;
    }
    if (fin) return;
  }
}

}  // namespace

void QOR_DECODAGE_PRINCIPAL(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                            VUES::VueV VB, VUES::VueK KB, int& type_calcul, int& ier) {
  LOC_DECODAGE(seance, CAR, VA, KA, VB, KB, type_calcul, ier);
  // A run starts or the program ends: the drawing mode closes first.
  LOC_FERMER_DESSIN(seance);
}

void QOR_SIGNALER_OUVERTURE_BASE() {
  // "erreur : ouverture de la base de donnees", then the engine's account.
  const int e = VLD_COM_MOD::VLD_ERRNO;
  QORERR_MOD::QORERR_SIGNALER(2158, 0, 1, e != 0 ? " : BASEIND et BASEDAT, " + QOR_TEXTE_ERREUR_FICHIER(e) : std::string());
}

void QOR_REPRENDRE_ETAT_DECODAGE(CAR_MOD::TabCar& CAR, int& e) {
  const auto pages = GST_GESTION_EDITION::GST_ETAT();
  e = 0;
  PRJ_PROJET_MOD::PRJ_LECTURE_PROJET_BD(std::int32_t(QOR_BLOC_MOD::BLOC.nb_octets()), 2, CAR, QOR_BLOC_MOD::VA,
                                        QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA, e);
  QOR_BLOC_MOD::QOR_SUIVRE_ORIGINES_CALCUL();
  MDL_MODELE_MOD::MDL_REPRENDRE_ETAT_RESTAURE();
  auto etat = GST_GESTION_EDITION::GST_ETAT();
  for (int i : {2, 3, 10}) etat[size_t(i)] = pages[size_t(i)];  // lines on the page, page, header due
  GST_GESTION_EDITION::GST_FIXER_ETAT(etat);
}

}  // namespace QOR_DECODAGE_PRINCIPAL_MOD
