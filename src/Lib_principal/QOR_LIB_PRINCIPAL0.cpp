// Start-up, decode-execute loop and end of the program.
#include "Lib_principal/QOR_LIB_PRINCIPAL0.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "Base/QOR_VERIFIER_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "ChgPhasSurch/CHG_INSTALLER_MOD.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "BD/BD_NUM_MOD.hpp"
#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "Comb_Charg/CMB_INSTALLER_MOD.hpp"
#include "BD/PRJ_PROJET_MOD.hpp"
#include "BD/QOR_GET_DATA_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "DZ_Critique/DZZ_INSTALLER_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dynamique/MPP_PARAM_MODE_MOD.hpp"
#include "Dynamique/TIM1_RESOL_MOD.hpp"
#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Dynamique/MOD_RESU_LISTE_CQC.hpp"
#include "Dynamique/MOD_RESU_LISTE_MODE.hpp"
#include "Dynamique/MOD_RESU_LISTE_MODE_SPECTRE.hpp"
#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Dynamique/TIM_RESU_LISTE_HISTO_MOD.hpp"
#include "Resu_Liste/QOR_RESU_VOISINS_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_CATALOGUE.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Edition/QOR_AFFICHAGE_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Lib_principal/QOR_DECODAGE_PRINCIPAL_MOD.hpp"
#include "Lib_principal/QOR_LECFICHPARAM.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Prec/PREC_INSTALLER_MOD.hpp"
#include "FEU/FEU_INSTALLER_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Ressort_NL/RNL_INSTALLER_MOD.hpp"
#include "Surch/SURCH_INSTALLER_MOD.hpp"
#include "Retrait_fluage_date/FB_INSTALLER_MOD.hpp"
#include "Modele/MDL_COMMANDES.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_FICHIERS.hpp"
#include "autres/QOR_INTERRUPTION_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_LIB_PRINCIPAL0 {
namespace {

namespace fs = std::filesystem;
namespace P = QOR_PARAMETRES_MOD;
using TEXTE_MOD::ECRIRE_CONSOLE;

// Processor time at the start of the run and of the current run kind.
double TEMPS_DEBUT = 0, TEMPS_CALCUL = 0;
bool BASE_OUVERTE = false;
// The work files of the directory are this run's only once it holds the lock.
bool VERROU_PRIS = false;

double LOC_TEMPS_CPU() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void LOC_ECRIRE_TEMPS(const char* quoi, double secondes) {
  QOR_AFFICHAGE_MOD::QOR_ECRIRE_PROGRES(std::string(quoi) + FMT_FORTRAN_MOD::FMT_F(secondes, 10, 2) + " s");
}

// The argument is a project when it ends with the project index extension.
bool LOC_EST_PROJET(const fs::path& chemin) {
  return chemin.extension() == "." + P::PRJ0_NOM_EXT_IND;
}

// The program's own path: /proc/self/exe, else what the system gave.
std::string LOC_CHEMIN_PROGRAMME(const std::string& argument0) {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? argument0 : p.string();
}

// Records 1-2 of qor.par, before the work block exists.
bool LOC_ENTETE_PARAM(int& mo, int& taille_bd) {
  using namespace QOR_LECFICHPARAM_MOD;
  std::vector<std::string> dit;
  const std::string chemin = QOR_CHEMIN_FICH_PARAM(&dit);
  for (const std::string& l : dit) ECRIRE_CONSOLE(l);
  int ier = PAR_ABSENT;
  if (!chemin.empty()) {
    std::ifstream f(chemin, std::ios::binary);
    if (f) QOR_LIRE_ENTETE_PARAM(f, mo, taille_bd, ier);
  }
  switch (ier) {
    case PAR_OK:
      return true;
    case PAR_ABSENT:
      ECRIRE_CONSOLE(" Fichier parametres qor.par introuvable (repertoire courant ou repertoire du programme)");
      return false;
    case PAR_VERSION:
      ECRIRE_CONSOLE(" Fichier parametres qor.par : version differente de " + std::string(QOR_VERSION_PARAM));
      return false;
    default:
      ECRIRE_CONSOLE(" Fichier parametres qor.par : enregistrement " + std::to_string(PAR_ENREG_ERREUR) +
                     " illisible" + (ier == PAR_LIGNE_LONGUE ? QOR_TEXTE_LIGNE_LONGUE() : std::string()));
      return false;
  }
}

// Index in KA of the integer copy of the run list (set by the run start).
std::int32_t ORIGINE_LISTE_ENTIERS = 0;

// The end of the run (also after a failure): base, units, work files, lock.
void LOC_FIN_PROGRAMME() {
  if (BASE_OUVERTE) {
    int ier = 0;
    VLD_FERMETURE_BASE(P::BD_NUM_BASE, ier);
    BASE_OUVERTE = false;
  }
  VLD_COM_MOD::VLD_COM_DESALLOUER_VELD_INI();
  QOR_BLOC_MOD::QOR_LIBERER_BLOC();
  DEC_LECTEUR_MOD::DEC_VIDER_PILE();
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  UNITES_MOD::FERMER_TOUT();
  if (VERROU_PRIS) {
    QOR_SUPPRIMER_FICHIERS_TRAVAIL();
    QOR_LIBERER_VERROU();
    VERROU_PRIS = false;
  }
}

// After a run that failed: the engine left as the decoding state finds it
// (no sub-entity open, no connection active: the failed step may have left
// one), the run's scratch file closed, and the failure counted among the
// errors when no message of the run did. A run that stopped without an
// error of its own has its reason said first (message 1131): the message it
// sent with values that select no text, or that it gave none.
void LOC_APRES_ECHEC_CALCUL(int erreurs_avant, std::uint64_t sans_texte_avant) {
  // A base that could not be written for want of room on the disk: said as
  // such (the run's own message only says the base failed).
  const int errno_base = VLD_COM_MOD::VLD_ERRNO;
  const std::string raison = VLD_TEXTE_DERNIERE_ERREUR();
  if (errno_base == ENOSPC || errno_base == EDQUOT) QORERR_MOD::QORERR_SIGNALER(1151, 0, 0, raison);
  std::int32_t acces = 0, nbase = 0, slot = 0, numero = 0;
  VLD_ETAT_S_ENTITE(acces, nbase, slot, numero);
  int e = 0;
  if (acces != 0) VLD_ABANDON_S_ENTITE(e);
  for (int c = 1; c <= VLD_COM_MOD::VLD_NB_CONNEXIONS; ++c) {
    std::int32_t actif = 0, base = 0;
    std::string nom;
    VLD_ETAT_CONNEXION(c, actif, base, nom, e);
    if (actif != 0) VLD_FERMETURE_CONNEXION(c, e);
  }
  QOR_PILOTES_MOD::PIL_FERMER_UNITE_80();
  if (QORERR_MOD::QORERR_NB_ERREURS() > erreurs_avant) return;
  std::string cause = "cause non dite par le calcul";
  if (QORERR_MOD::QORERR_NB_SANS_TEXTE() > sans_texte_avant) {
    const QORERR_MOD::AppelSansTexte m = QORERR_MOD::QORERR_DERNIER_SANS_TEXTE();
    cause = "message " + std::to_string(m.numero) + " (parametre " + std::to_string(m.param) + ", code " +
             std::to_string(m.statut) + ") sans texte";
  }
  QORERR_MOD::QORERR_SIGNALER(QOR_PILOTES_MOD::PIL_MSG_ECHEC, 0, 0, "calcul arrete, " + cause);
  QORERR_MOD::QORERR_SIGNALER(1140, 0, 0);
}

// Back to the prompt after Ctrl-C stopped a run: the data files being read
// are left.
void LOC_APRES_INTERRUPTION() {
  QOR_INTERRUPTION_MOD::INTERRUPTION_OUBLIER();
  if (DEC_LECTEUR_MOD::DEC_NB_NIVEAUX() > 1) {
    ECRIRE_CONSOLE(" Interruption : lecture des fichiers de donnees abandonnee, retour a l'invite de commande");
    DEC_LECTEUR_MOD::DEC_VIDER_PILE();
    DEC_JETON_MOD::DEC_SAUTER_LIGNE();
  }
  DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
}

// The console input ended by a signal, or the input ended after a save that
// failed, with changes not saved: what is dropped, as an error (the exit
// code says so).
void LOC_FIN_PAR_SIGNAL() {
  const int sig = DEC_LECTEUR_MOD::DEC_SIGNAL_FIN_ENTREE();
  if (!PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES || (sig == 0 && !PRJ_PROJET_MOD::PRJ_ECHEC_EN_COURS)) return;
  const std::string projet = PRJ_PROJET_MOD::PRJ_NOM_COURANT();
  const std::string perdu = projet.empty() ? std::string("modele defini dans la session, sans projet")
                                           : "modifications du projet " + projet + " depuis son dernier enregistrement";
  if (sig == 0) return QORERR_MOD::QORERR_SIGNALER(1129, 0, 0, perdu);
  const std::string nom_signal = sig == SIGTERM ? "SIGTERM" : sig == SIGHUP ? "SIGHUP" : "signal " + std::to_string(sig);
  QORERR_MOD::QORERR_SIGNALER(1139, 0, 0, nom_signal + " : " + perdu);
}

// Message 1166: the memory is exhausted, with what it was for when that is
// known and the limit that held (the process's address-space limit, or the
// machine's memory).
void LOC_MEMOIRE_EPUISEE(const std::string& pour) {
  rlimit l{};
  const bool limite = ::getrlimit(RLIMIT_AS, &l) == 0 && l.rlim_cur != RLIM_INFINITY;
  const std::string texte =
      (pour.empty() ? std::string() : pour + ", ") +
      (limite ? "limite de memoire du processus de " + std::to_string(l.rlim_cur >> 20) + " Mo (ulimit -v) atteinte"
              : "memoire de la machine epuisee");
  try {
    QORERR_MOD::QORERR_SIGNALER(1166, 0, 0, texte);
  } catch (const std::bad_alloc&) {
    // Not even the message's memory: its text alone, on the console.
    static const char ligne[] = " erreur : memoire insuffisante, arret du programme\n";
    (void)!::write(STDOUT_FILENO, ligne, sizeof ligne - 1);
  }
}

int LOC_CODE_SORTIE(int ier) {
  if (ier != PRINC_OK && ier != PRINC_FIN_DEMANDEE) return SORTIE_ECHEC;
  return QORERR_MOD::QORERR_NB_ERREURS() > 0 ? SORTIE_ERREURS : SORTIE_SANS_ERREUR;
}

// Steps 1 to 7 of the run; returns the loop's status.
int LOC_EXECUTION(const std::vector<std::string>& arguments) {
  (void)FILS_MOD::FILS_ARENE_UNIQUE_SOUS_LIMITE();
  const int nb_args = int(arguments.size()) - 1;
  QOR_CHN_MOD::QOR_CHN_INITIALISER(LOC_CHEMIN_PROGRAMME(arguments.empty() ? "qor" : arguments[0]), nb_args,
                                   nb_args >= 1 ? arguments[1] : "");
  if (nb_args > 1) {
    ECRIRE_CONSOLE(" Usage : qor [--chrono] [fichier de donnees | projet." + P::PRJ0_NOM_EXT_IND + "]");
    return PRINC_ECHEC;
  }
  fs::path donnees;
  if (nb_args == 1) {
    std::error_code ec;
    donnees = fs::absolute(QOR_NOM_FICHIER(arguments[1]), ec);
    if (!fs::is_regular_file(donnees, ec)) {
      ECRIRE_CONSOLE(" Fichier introuvable : " + TEXTE_MOD::UTF8_VERS_CP1252(arguments[1]));
      return PRINC_ECHEC;
    }
    fs::current_path(donnees.parent_path(), ec);
  }

  int ier = 0;
  QOR_VERROUILLER_REPERTOIRE(ier);
  if (ier == 1) {
    ECRIRE_CONSOLE("Execution active deja en cours dans le repertoire courant");
    return PRINC_ECHEC;
  }
  if (ier != 0) {
    ECRIRE_CONSOLE(" Verrou du repertoire courant impossible a poser");
    return PRINC_ECHEC;
  }
  VERROU_PRIS = true;
  QOR_SUPPRIMER_FICHIERS_TRAVAIL();
  for (const char* base : {"BASEIND", "BASEDAT"}) (void)VLD_EFFACER_FICHIER(base);

  int mo = 0;
  if (!LOC_ENTETE_PARAM(mo, P::BD_TAILLE_BASE)) return PRINC_ECHEC;
  const int mo_fichier = mo;
  mo = QOR_BLOC_MOD::QOR_MO_SELON_MACHINE(mo);
  // Under a memory limit the block takes what the limit allows, and says so
  // when that is less than the parameter file asks.
  const int mo_pris = QOR_BLOC_MOD::QOR_ALLOUER_BLOC_POSSIBLE(mo, ier);
  if (ier == 0 && (mo_pris < mo_fichier || mo_pris < mo))
    ECRIRE_CONSOLE(" attention : memoire de travail reduite a " + std::to_string(mo_pris) + " Mo (" +
                   std::to_string(mo_pris < mo_fichier ? mo_fichier : mo) +
                   " Mo demandes) : limite de memoire du processus");
  if (ier == 0) mo = mo_pris;
  P::MEMOIRE_MO = mo;
  if (ier != 0 && mo >= QOR_BLOC_MOD::BLOC_MO_MIN && mo <= QOR_BLOC_MOD::BLOC_MO_MAX) {
    LOC_MEMOIRE_EPUISEE("memoire de travail impossible a obtenir, meme " + std::to_string(QOR_BLOC_MOD::BLOC_MO_MIN) +
                        " Mo");
    return PRINC_ECHEC;
  }
  if (ier != 0) {
    ECRIRE_CONSOLE(" Memoire de travail de qor.par hors limites (10 a " +
                   std::to_string(QOR_BLOC_MOD::BLOC_MO_MAX) + " Mo) : " + std::to_string(mo));
    return PRINC_ECHEC;
  }
  QOR_INIT_PRINCIPAL(CAR_MOD::CAR, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA, ier);
  if (ier != 0) return PRINC_ECHEC;
  // With the project extensions read: the copies a killed save or opening
  // left in the run folder.
  (void)PRJ_PROJET_MOD::PRJ_BALAYER_COPIES("BASEIND", "BASEDAT");

  if (!donnees.empty()) {
    if (LOC_EST_PROJET(donnees)) {
      // The project command names a project without its extensions.
      const fs::path projet = donnees.parent_path() / donnees.stem();
      DEC_LECTEUR_MOD::DEC_DEPOSER_LIGNE(
          "pro  " + DEC_LECTEUR_MOD::DEC_CITER(TEXTE_MOD::UTF8_VERS_CP1252(projet.string())), ier);
    } else {
      // Pushed directly: no command line is built from the file's name.
      DEC_LECTEUR_MOD::DEC_EMPILER_FICHIER(donnees.string(), ier);
    }
    if (ier != 0) return PRINC_ECHEC;
  }
  QOR_BOUCLE_PRINCIPALE(CAR_MOD::CAR, ier);
  return ier;
}

}  // namespace

void QOR_INSTALLER_SERVICES() {
  // The reader's inline item EXTRAIRE reads results through the database.
  DEC_JETON_MOD::DEC_FIXER_EXTRACTION(QOR_GET_DATA_MOD::QOR_GET_EXTRAIRE_RESULTATS_BD);
  // Generalised-stress definitions read by the results writers.
  CMB_INSTALLER_SERVICES();
  // The structure size command grows the kernel's structure through the base.
  MDL_VOISINS_MOD::VOISINS().BD_RECONSTRUIRE_STRUCTURE.installer(BD_ECRIRE_LIRE_STR_BD_MOD::STR_RECONSTRUIRE_NOYAU);
  // Load cases and phasing: activation, phasing state, phase sequences.
  CHG_INSTALLER_MOD::CHG_INSTALLER();
  // Each subsystem that lower layers call up the layers installs its
  // entries here as it joins the program (fire, dynamics, cables, drawing).
  MAT_INSTALLER_MOD::MAT_INSTALLER_SERVICES();
  // The buckling modes read by the result extraction; the critical-load
  // request saved with the decoding state.
  DZZ_INSTALLER_MOD::DZZ_INSTALLER_SERVICES();
  // Creep and shrinkage by date: the materials' shrinkage and heat treatment,
  // the phasing's fibres and date update.
  FB_INSTALLER_MOD::FB_INSTALLER_SERVICES();
  // Cables: their row of "+j", their tension-state table beside the
  // structure, their tables read by the result extraction.
  PREC_INSTALLER_MOD::PREC_INSTALLER_SERVICES();
  // Fire data: the bars' fire sections, their table beside the structure,
  // the options' row of "+j".
  FEU_INSTALLER_MOD::FEU_INSTALLER_SERVICES();
  // Eigenmode parameters saved with the decoding state.
  MPP_PARAM_MODE_MOD::MPP_INSTALLER_RANGEE();
  // The time histories' storage switch (every step or the last) likewise.
  TIM1_RESOL_MOD::TIM1_INSTALLER_RANGEE();
  // The time histories' envelopes and run descriptions, read by the results
  // writers and the extraction.
  TIM_GEN_TAB_EFFET_BD_MOD::TIM_GEN_INSTALLER_VOISINS();
  // The spectral cases' combined tables, read by the results writer.
  TABSPEC_SPECTRE_BD_MOD::SPEC_TABSPEC_INSTALLER_VOISINS();
  // The mass command reads each bar's material (weight per volume, gravity).
  MP_DEF_MASSE_MODALE::MP_MATERIAU_BARRE().installer([](int i, MP_DEF_MASSE_MODALE::MateriauBarre& m, int& ier) {
    VEG_BAR_MAT_MOD::ParamBarMat p;
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_LIRE_PARAM(VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT, i, p, ier);
    m = {p.DEFINI, p.POIDS_VOLUMIQUE, p.ACCELERATION};
  });
  // The damping definitions of the bars come from their materials' list.
  MP2_AMORTISSEMENT_MOD::MP_AMORTISSEMENT_BARRES().installer(
      [](bool stockee, std::vector<std::int32_t>& numeros, bool& existe, int& ier) {
        namespace V = VEG_BAR_MAT_MOD;
        V::VEG_LST_BAR_MAT_STR lue;
        ier = 0;
        existe = true;
        if (stockee) V::VEG_LST_BAR_MAT_LIRE_EN_BD(lue, existe, ier);
        const V::VEG_LST_BAR_MAT_STR& l = stockee ? lue : VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
        if (!stockee) existe = V::VEG_OK_LST_BAR_MAT_ALLOUE(l);
        numeros.clear();
        for (std::int32_t i = 1; ier == 0 && i <= V::VEG_LST_BAR_MAT_NB_BAR(l); ++i) {
          V::ParamBarMat p;
          V::VEG_LST_BAR_MAT_LIRE_PARAM(l, i, p, ier);
          numeros.push_back(p.NUM_AMORTISSEMENT);
        }
      });
  // The results listings read the mode table and list its modes.
  namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
  auto& modes = QOR_RESU_VOISINS_MOD::RESU_VOISINS_MODES();
  modes.LIRE_TABLE.installer([](bool& existe, int& nb, bool& frequences, bool& formes, int& ier) {
    T::EnteteTabmods t;
    T::MOD_TABMODS_LIRE_ENTETE_EN_BD(t, existe, ier);
    nb = t.NB_MODE;
    frequences = t.OK_SORTIE_FREQUENCE;
    formes = t.OK_SORTIE_DEPLACT;
  });
  modes.FIXER_SORTIE.installer(T::MOD_TABMODS_FIXER_SORTIE_EN_BD);
  modes.LISTER_MODE.installer(MOD_RESU_LISTE_MODE);
  modes.LISTER_SPECTRES.installer(MOD_RESU_LISTE_SPECTRES);
  modes.FIXER_SORTIE_SPECTRES.installer(TABSPEC_SPECTRE_BD_MOD::SPEC_TABSPEC_FIXER_SORTIE);
  modes.CAS_SPECTRAUX.installer(TABSPEC_SPECTRE_BD_MOD::SPEC_TABSPEC_LIRE_CAS);
  modes.NB_MODES_SPECTRE.installer(MOD_RESU_NB_MODES_SPECTRE);
  modes.LISTER_MODE_SPECTRE.installer(MOD_RESU_LISTE_MODE_SPECTRE);
  // ... and the stored time histories.
  namespace H = TIM_RESU_LISTE_HISTO_MOD;
  auto& histoires = QOR_RESU_VOISINS_MOD::RESU_VOISINS_HISTOIRES();
  histoires.NUMEROS.installer(H::TIM_RESU_NUMEROS);
  histoires.RECHERCHER.installer(H::TIM_RESU_RECHERCHER);
  histoires.FIXER_SORTIE.installer(H::TIM_RESU_FIXER_SORTIE);
  histoires.LISTER.installer(H::TIM_RESU_LISTE_OBJETS);
  // Nonlinear springs: their plastic state for the results writer.
  RNL_INSTALLER_MOD::RNL_INSTALLER();
  // Moving loads: their row of "+j" (the traffic engine's bridge tables) and
  // their Eurocode coefficients "+coefLM".
  SURCH_INSTALLER_MOD::SURCH_INSTALLER_SERVICES();
}

void QOR_INIT_PRINCIPAL(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  TEMPS_DEBUT = TEMPS_CALCUL = LOC_TEMPS_CPU();
  QOR_AFFICHAGE_MOD::NIVEAU_AFFICHAGE = QOR_AFFICHAGE_MOD::AFFICHAGE_NORMAL;
  GST_GESTION_EDITION::GST_INITIALISER();
  GST_GESTION_EDITION::GST_FIXER_VERSION(QOR_VERSION);
  QORERR_MOD::QORERR_RAZ_COMPTEURS();
  QORERR_MOD::QORERR_EFFACER_CONTEXTE();
  QORERR_MOD::QORERR_FIXER_SOURCE_CODE_VELD([] { return int(VLD_EXT_CODE_ERREUR()); });
  QORERR_MOD::QORERR_FIXER_SOURCE_TEXTE_VELD([] { return VLD_TEXTE_DERNIERE_ERREUR(); });
  PRJ_PROJET_MOD::PRJ_FIN_AUTORISEE = true;
  PRJ_PROJET_MOD::PRJ_DONNEES_MODIFIEES = false;
  P::BD_NUM_BASE = 1;
  P::BD_NIVEAU_CONNEXION = 1;
  QOR_INSTALLER_SERVICES();
  PREC_INSTALLER_MOD::PREC_VIDER_ETAT();
  SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
  FEU_INSTALLER_MOD::FEU_VIDER_ETAT();
  // The traffic engine: error register, decks, catalogue and loadings empty,
  // standard parameters at their defaults.
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  // The drawing defaults join here with their subsystem.

  // Database: cold start and the default base, created empty.
  VLD_DEPART_A_FROID_0(P::BD_TAILLE_BASE);
  VLD_DEPART_A_FROID();
  VLD_OUVERTURE_BASE(true, P::BD_NUM_BASE, UNITES_MOD::UNITE_BASEIND, 7, "BASEIND", UNITES_MOD::UNITE_BASEDAT, 7,
                     "BASEDAT", ier);
  if (ier != 0) {
    QOR_DECODAGE_PRINCIPAL_MOD::QOR_SIGNALER_OUVERTURE_BASE();
    ier = PRINC_ECHEC;
    return;
  }
  BASE_OUVERTE = true;

  QOR_INIT_BD_MEM_LECFICHPARAM(CAR, VA, KA, ier);
  if (ier != 0) ier = PRINC_ECHEC;
}

void QOR_INIT_CHARGE(int& ier) {
  int e = 0;
  QOR_BLOC_MOD::QOR_REINITIALISER_BLOC(e);
  if (e == 0) QOR_MODIF_SOMMET_PILE_CAR(0, e);
  if (e == 0)
    QOR_SAV_COMMONS_MOD::QOR_SAV_LECTURE_DATA_BD_POUR_EXEC(ORIGINE_LISTE_ENTIERS, QOR_BLOC_MOD::VA,
                                                           QOR_BLOC_MOD::KA, CAR_MOD::CAR, e);
  QOR_BLOC_MOD::QOR_SUIVRE_ORIGINES_CALCUL();
  ier = e == 0 ? PRINC_OK : PRINC_ECHEC;
}

void QOR_BOUCLE_PRINCIPALE(CAR_MOD::TabCar& CAR, int& ier) {
  using namespace QOR_DECODAGE_PRINCIPAL_MOD;
  ier = PRINC_OK;
  // The drawing mode's state, from one pass to the next; the factors of K
  // that a run keeps for the runs after it.
  DS1_SEANCE::Seance seance;
  QRN_NOYAU_COMPATIBILITE::FacteursGardes facteurs_k;
  for (int passe = 0;; ++passe) {
    if (passe > 0) {
      // Back from a run: the decoding state, the input files at the line
      // after the run command, the error and listing files.
      // The listing went on during the run: its page count is kept.
      int e = 0;
      QOR_REPRENDRE_ETAT_DECODAGE(CAR, e);
      if (e != 0) {
        // A refused record says what is wrong with it.
        const std::string quoi = e == BD_NUM_MOD::BD_INCOHERENT ? " : " + BD_NUM_MOD::BD_INCOHERENCE : "";
        ECRIRE_CONSOLE(" Reprise de la lecture apres le calcul impossible (code " + std::to_string(e) + quoi + ")");
        ier = PRINC_ECHEC;
        break;
      }
    }
    if (QOR_INTERRUPTION_MOD::INTERRUPTION_DEMANDEE()) LOC_APRES_INTERRUPTION();
    int type_calcul = CALCUL_FIN;
    QOR_DECODAGE_PRINCIPAL(seance, CAR, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA, QOR_BLOC_MOD::VB, QOR_BLOC_MOD::KB,
                           type_calcul, ier);
    if (ier != 0) {
      ier = PRINC_ECHEC;
      break;
    }
    if (type_calcul == CALCUL_FIN) break;
    QORERR_MOD::QORERR_BILAN_PASSE(GST_UNITE_COURANTE());
    QOR_INIT_CHARGE(ier);
    if (ier != 0) break;
    TEMPS_CALCUL = LOC_TEMPS_CPU();
    const int erreurs_avant = QORERR_MOD::QORERR_NB_ERREURS();
    const std::uint64_t sans_texte_avant = QORERR_MOD::QORERR_NB_SANS_TEXTE();
    VLD_COM_MOD::VLD_ERRNO = 0;  // the base's failures of this run only
    QOR_PILOTES_MOD::QOR_PILOTE_CALCUL(type_calcul, ORIGINE_LISTE_ENTIERS, CAR, QOR_BLOC_MOD::VA, QOR_BLOC_MOD::KA,
                                       ier, &facteurs_k);
    if (ier == QOR_PILOTES_MOD::PILOTE_FIN) {
      // A successful run asked from the drawing mode ends the program.
      LOC_ECRIRE_TEMPS(" Temps de calcul :", LOC_TEMPS_CPU() - TEMPS_CALCUL);
      ier = PRINC_FIN_DEMANDEE;
      break;
    }
    if (ier != 0) {
      // A failed run ends the run, not the session: what it stored stays,
      // the decoding state comes back and reading goes on; the error is
      // counted for the exit code.
      LOC_APRES_ECHEC_CALCUL(erreurs_avant, sans_texte_avant);
      ier = PRINC_OK;
    }
    LOC_ECRIRE_TEMPS(" Temps de calcul :", LOC_TEMPS_CPU() - TEMPS_CALCUL);
  }
  if (ier == PRINC_OK) LOC_FIN_PAR_SIGNAL();
  int e = 0;
  MDL_DESALLOC_PARAM_STRUCTURE(e);
  LOC_ECRIRE_TEMPS(" Temps total     :", LOC_TEMPS_CPU() - TEMPS_DEBUT);
}

int QOR_PROGRAMME_PRINCIPAL(const std::vector<std::string>& arguments) {
  int ier = PRINC_OK;
  // The message table sorted now, before the work block takes what the
  // process may have: a message never needs memory for it later.
  (void)QORERR_CATALOGUE::TOUTES();
  // A check of what cannot happen that fails is a numbered error of the run.
  QOR_VERIFIER_MOD::QOR_VERIFIER_RAPPORTEUR(QORERR_MOD::QORERR_ERREUR_INTERNE);
  try {
    ier = LOC_EXECUTION(arguments);
  } catch (const TEXTE_MOD::ArretProgramme& a) {
    ECRIRE_CONSOLE(std::string(" Arret du programme : ") + a.what());
    ier = PRINC_ECHEC;
  } catch (const std::bad_alloc& e) {
    // An allocation no stage could make (the run's frames are gone now):
    // the work block is given back first, so that the message and the
    // closing of the files have memory to work with.
    QOR_BLOC_MOD::QOR_LIBERER_BLOC();
    const auto* pour = dynamic_cast<const TEXTE_MOD::MemoireEpuisee*>(&e);
    LOC_MEMOIRE_EPUISEE(pour ? pour->quoi : std::string());
    ier = PRINC_ECHEC;
  }
  // The listing and the other files still open, then the error file, take
  // their names before the exit code is decided: one cut short, or that
  // cannot replace what stands under its name, is said and counted.
  (void)UNITES_MOD::FERMER_PUBLICATIONS(UNITES_MOD::UNITE_ERREUR);
  QORERR_MOD::QORERR_VERIFIER_ECRITURES();
  QORERR_MOD::QOR_FERMER_FICH_ERREUR();
  QORERR_MOD::QORERR_VERIFIER_ECRITURES();
  const int code = LOC_CODE_SORTIE(ier);
  if (QORERR_MOD::QORERR_NB_ERREURS() > 0)
    ECRIRE_CONSOLE(!QORERR_MOD::QORERR_NOM_FICH_ERREUR().empty()  // an error file was named in the run
                       ? "! Des erreurs ont ete generees ! consulter le fichier erreur"
                       : "! Des erreurs ont ete generees ! (messages ci-dessus, aucun fichier erreur)");
  LOC_FIN_PROGRAMME();
  return code;
}

}  // namespace QOR_LIB_PRINCIPAL0
