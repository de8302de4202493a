// Positional reading of qor.par and the start-up settings it gives.
#include "Lib_principal/QOR_LECFICHPARAM.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <cerrno>
#include <istream>
#include <string_view>
#include <vector>

#include "BD/PRJ_PROJET_MOD.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_LECFICHPARAM_MOD {

int PAR_ENREG_ERREUR = 0;

namespace {

// The values at the start of one record: quoted texts ('' is a quote inside)
// or words separated by blanks, commas or tabs.
class Enreg {
 public:
  // False at the end of the file, and for a record too long (trop_long()).
  bool lire(std::istream& f, int numero) {
    numero_ = numero;
    std::string t;
    if (!QOR_PARAMETRES_MOD::LIRE_ENREG_PARAM(f, t, trop_long_) || trop_long_) return false;
    valeurs_.clear();
    size_t i = 0;
    while (i < t.size()) {
      const char c = t[i];
      if (c == ' ' || c == '\t' || c == ',') {
        ++i;
        continue;
      }
      std::string v;
      if (c == '\'') {
        for (++i; i < t.size(); ++i) {
          if (t[i] == '\'') {
            if (i + 1 < t.size() && t[i + 1] == '\'') {
              v += '\'';
              ++i;
              continue;
            }
            ++i;
            break;
          }
          v += t[i];
        }
      } else {
        while (i < t.size() && t[i] != ' ' && t[i] != '\t' && t[i] != ',') v += t[i++];
      }
      valeurs_.push_back(v);
    }
    return true;
  }
  // The k-th value (0-based) as an integer / a real / a text.
  bool entier(size_t k, int& v) const {
    if (k >= valeurs_.size()) return false;
    const std::string& s = valeurs_[k];
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  }
  bool reel(size_t k, double& v) const {
    if (k >= valeurs_.size()) return false;
    std::string s = valeurs_[k];
    std::replace(s.begin(), s.end(), 'D', 'E');
    std::replace(s.begin(), s.end(), 'd', 'e');
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);  // "nan", "inf": not a value
  }
  bool texte(size_t k, std::string& v) const {
    if (k >= valeurs_.size()) return false;
    v = valeurs_[k];
    return true;
  }
  int numero() const { return numero_; }
  bool trop_long() const { return trop_long_; }

 private:
  std::vector<std::string> valeurs_;
  int numero_ = 0;
  bool trop_long_ = false;
};

// The record `numero` that does not read (PAR_LIGNE_LONGUE for one too long,
// `e` the record read).
bool PAR_ECHEC(int numero, int& ier, const Enreg* e = nullptr) {
  PAR_ENREG_ERREUR = numero;
  ier = e && e->trop_long() ? PAR_LIGNE_LONGUE : PAR_LECTURE;
  return false;
}

// Reads record `numero`; false after PAR_ECHEC when it is missing or too long.
bool PAR_LIRE(Enreg& e, std::istream& f, int numero, int& ier) {
  return e.lire(f, numero) || PAR_ECHEC(numero, ier, &e);
}

// Reads record `numero` and its integers.
bool PAR_ENTIERS(std::istream& f, int numero, std::initializer_list<int*> v, int& ier) {
  Enreg e;
  if (!PAR_LIRE(e, f, numero, ier)) return false;
  size_t k = 0;
  for (int* p : v)
    if (!e.entier(k++, *p)) return PAR_ECHEC(numero, ier);
  return true;
}

// Records 4 and 5: a length and an extension, taken when the length is at
// least 1 and equals the extension's trimmed length and the extension is not
// the name of a reader work file.
bool PAR_EXTENSION(std::istream& f, int numero, const char* refusee, int& lg, std::string& ext, int& ier) {
  Enreg e;
  if (!PAR_LIRE(e, f, numero, ier)) return false;
  int n = 0;
  std::string t;
  if (!e.entier(0, n)) return PAR_ECHEC(numero, ier);
  e.texte(1, t);
  t.erase(t.find_last_not_of(' ') + 1);
  if (n >= 1 && n == int(t.size()) && t != refusee) {
    lg = n;
    ext = t;
  }
  return true;
}

bool PAR_TEXTE(std::istream& f, int numero, std::string& t, int& ier) {
  Enreg e;
  if (!PAR_LIRE(e, f, numero, ier)) return false;
  if (!e.texte(0, t)) t.clear();
  return true;
}

}  // namespace

std::string QOR_TEXTE_LIGNE_LONGUE() { return QOR_PARAMETRES_MOD::TEXTE_LIGNE_LONGUE(); }

namespace {

// Why `chemin` cannot be read as the parameter file ("" when it can; "absent"
// when nothing stands under the name). By the system's calls alone: it runs
// again once the work memory has taken what the process may have.
std::string PAR_ILLISIBLE(const std::string& chemin) {
  struct stat lien {}, st {};
  if (::lstat(chemin.c_str(), &lien) != 0) return "absent";
  if (::stat(chemin.c_str(), &st) != 0)
    return S_ISLNK(lien.st_mode) ? "un lien symbolique vers un fichier absent" : std::strerror(errno);
  if (!S_ISREG(st.st_mode)) {
    const char* quoi = S_ISDIR(st.st_mode)    ? "un repertoire"
                       : S_ISCHR(st.st_mode)  ? "un peripherique"
                       : S_ISFIFO(st.st_mode) ? "un tube (fifo)"
                       : S_ISBLK(st.st_mode)  ? "un peripherique de blocs"
                       : S_ISSOCK(st.st_mode) ? "une prise de communication (socket)"
                                              : "un fichier special";
    return std::string(quoi) + ", pas un fichier de parametres";
  }
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("illisible (") + std::strerror(errno) + ")";
  ::close(fd);
  return {};
}

}  // namespace

std::string QOR_CHEMIN_FICH_PARAM(std::vector<std::string>* dit) {
  const std::string ici = PAR_ILLISIBLE(QOR_NOM_FICH_PARAM);
  if (ici.empty()) return QOR_NOM_FICH_PARAM;
  const std::string p = (std::filesystem::path(QOR_CHN_MOD::QOR_CHN_ADREXE()) / QOR_NOM_FICH_PARAM).string();
  const std::string programme = PAR_ILLISIBLE(p);
  if (dit && ici != "absent")
    dit->push_back(" Fichier parametres qor.par du repertoire courant : " + ici +
                   (programme.empty() ? " : celui du programme est pris : " + p : std::string()));
  if (dit && !programme.empty() && programme != "absent")
    dit->push_back(" Fichier parametres du programme " + p + " : " + programme);
  return programme.empty() ? p : std::string();
}

void QOR_LIRE_ENTETE_PARAM(std::istream& f, int& mo, int& taille_bd, int& ier) {
  ier = PAR_OK;
  TEXTE_MOD::SAUTER_MARQUE_UTF8(f);
  Enreg e;
  std::string version;
  if (!PAR_LIRE(e, f, 1, ier)) return;
  if (!e.texte(0, version)) return void(PAR_ECHEC(1, ier));
  if (version != QOR_VERSION_PARAM) {
    ier = PAR_VERSION;
    return;
  }
  if (!PAR_ENTIERS(f, 2, {&mo, &taille_bd}, ier)) return;
  mo = std::max(mo, 10);
  taille_bd = std::max(taille_bd, 64);
}

void QOR_LIRE_PARAMETRES(std::istream& f, ParamQor& p, int& ier) {
  ier = PAR_OK;
  Enreg e;
  if (!PAR_LIRE(e, f, 3, ier)) return;
  e.texte(0, p.societe);
  if (!PAR_EXTENSION(f, 4, "tolmbcl", p.lg_ext_ind, p.ext_ind, ier)) return;
  if (!PAR_EXTENSION(f, 5, "tolmlst", p.lg_ext_dat, p.ext_dat, ier)) return;
  if (!PAR_ENTIERS(f, 6, {&p.pourcentage_lecteur}, ier)) return;
  if (!PAR_ENTIERS(f, 7, {&p.lg_ligne}, ier)) return;
  if (!PAR_ENTIERS(f, 8, {&p.taille_car}, ier)) return;
  if (!PAR_ENTIERS(f, 9, {&p.nb_niveaux}, ier)) return;
  if (!PAR_ENTIERS(f, 10, {&p.capacite_liste}, ier)) return;
  if (!PAR_ENTIERS(f, 11, {&p.lg_liste_externe}, ier)) return;
  if (!PAR_ENTIERS(f, 12, {&p.nb_variables, &p.lg_texte, &p.lg_mot}, ier)) return;
  if (!PAR_ENTIERS(f, 13, {&p.largeur_listing, &p.lg_page, &p.car_saut}, ier)) return;
  if (!PAR_ENTIERS(f, 14, {&p.nb_modes}, ier)) return;
  if (!PAR_ENTIERS(f, 15, {&p.nb_iter_modes}, ier)) return;
  if (!PAR_ENTIERS(f, 16, {&p.param_ss_espace, &p.inertie_polaire}, ier)) return;
  if (!PAR_ENTIERS(f, 17, {&p.nb_modes_critiques, &p.option_traction}, ier)) return;
  if (!PAR_ENTIERS(f, 18, {&p.liste_matrices}, ier)) return;
  if (!PAR_ENTIERS(f, 19, {&p.entete_unique}, ier)) return;
  if (!PAR_LIRE(e, f, 20, ier)) return;
  if (!e.reel(0, p.precision)) return void(PAR_ECHEC(20, ier));
  if (!PAR_ENTIERS(f, 21, {&p.commande_systeme}, ier)) return;
  if (!PAR_TEXTE(f, 22, p.rep_graphique, ier)) return;
  if (!PAR_TEXTE(f, 23, p.cmd_qvoronoi, ier)) return;
  if (!PAR_TEXTE(f, 24, p.cmd_solveur, ier)) return;
}

DEC_LECTEUR_MOD::ParamLecteur QOR_PARAM_LECTEUR(const ParamQor& p) {
  DEC_LECTEUR_MOD::ParamLecteur pl;
  pl.lg_ligne = p.lg_ligne;
  pl.nb_max_niveaux = p.nb_niveaux;
  pl.capacite_liste = p.capacite_liste;
  pl.lg_liste_externe = p.lg_liste_externe;
  pl.nb_max_variables = p.nb_variables;
  pl.lg_max_texte = p.lg_texte;
  pl.lg_max_mot = p.lg_mot;
  return pl;
}

}  // namespace QOR_LECFICHPARAM_MOD

using namespace QOR_LECFICHPARAM_MOD;
namespace P = QOR_PARAMETRES_MOD;

namespace {

// "erreur : probleme lecture du fichier parametres", and the record at fault.
void PAR_SIGNALER(int ier_par) {
  QORERR_MOD::QORERR_SIGNALER(1080, 4, 4);
  if (ier_par != PAR_LECTURE && ier_par != PAR_VALEUR && ier_par != PAR_LIGNE_LONGUE) return;
  std::string t(" ");
  t += QOR_NOM_FICH_PARAM;
  t += " : enregistrement " + std::to_string(PAR_ENREG_ERREUR);
  if (ier_par == PAR_VALEUR) t += " : valeur hors limites";
  if (ier_par == PAR_LIGNE_LONGUE) t += QOR_TEXTE_LIGNE_LONGUE();
  TEXTE_MOD::ECRIRE_CONSOLE(t);
}

// The solver switches and defaults of records 14 to 24.
void PAR_APPLIQUER_REGLAGES(const ParamQor& p) {
  P::NB_MAX_MODES = p.nb_modes < 0 ? 20 : p.nb_modes;
  P::MPP_NB_ITER_MAX = p.nb_iter_modes <= 0 ? 3 : p.nb_iter_modes;
  P::MPP_PARAM_SS_ESPACE = p.param_ss_espace < 1 ? 3 : p.param_ss_espace;
  P::MPP_OPT_INERTIE_POLAIRE = p.inertie_polaire;
  P::NB_MAX_MODES_CRITIQUES = p.nb_modes_critiques < 0 ? 1 : p.nb_modes_critiques;
  P::OK_N_TRACTION = p.option_traction == 1;
  P::SMX_ACTIF = P::OK_LISTE_MATRICES = p.liste_matrices != 0;
  P::LST_ENTETE_UNIQUE = p.entete_unique == 0;
  P::PRECISION_RELATIVE = p.precision;
  P::COMMANDE_SYSTEME_PERMISE = p.commande_systeme != 0;
  P::REP_GRAPHIQUE = p.rep_graphique;
  P::CMD_QVORONOI = p.cmd_qvoronoi;
  P::CMD_SOLVEUR = p.cmd_solveur;
}

}  // namespace

void QOR_INIT_BD_MEM_LECFICHPARAM(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  PRJ_PROJET_MOD::PRJ_LG_NOM_COURANT = 0;
  const std::string chemin = QOR_CHEMIN_FICH_PARAM();
  int e = 0;
  if (!chemin.empty()) UNITES_MOD::OUVRIR_SEQUENTIEL(UNITES_MOD::UNITE_PARAM, chemin, UNITES_MOD::ACCES_LECTURE, e);
  std::iostream* f = UNITES_MOD::FLUX(UNITES_MOD::UNITE_PARAM);
  if (chemin.empty() || e != 0 || !f) {
    ier = PAR_ABSENT;
    PAR_SIGNALER(ier);
    return;
  }
  int mo = 0, bd = 0;
  QOR_LIRE_ENTETE_PARAM(*f, mo, bd, ier);
  if (ier != PAR_OK) {
    PAR_SIGNALER(ier);
    return;
  }
  QOR_LECFICHPARAM_INIMEM_OUVERTUREBD(CAR, VA, KA, ier);
}

void QOR_LECFICHPARAM_INIMEM_OUVERTUREBD(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier) {
  std::iostream* f = UNITES_MOD::FLUX(UNITES_MOD::UNITE_PARAM);
  ParamQor p;
  if (!f) {
    ier = PAR_ABSENT;
    return;
  }
  QOR_LIRE_PARAMETRES(*f, p, ier);
  if (ier != PAR_OK) return PAR_SIGNALER(ier);

  // Organisation name and project extensions.
  GST_GESTION_EDITION::MAIN_SOCIETE = p.societe.substr(0, 12);
  GST_GESTION_EDITION::MAIN_SOCIETE.resize(12, ' ');
  P::PRJ0_LG_NOM_EXT_IND = p.lg_ext_ind;
  P::PRJ0_NOM_EXT_IND = p.ext_ind;
  P::PRJ0_LG_NOM_EXT_DAT = p.lg_ext_dat;
  P::PRJ0_NOM_EXT_DAT = p.ext_dat;
  PAR_APPLIQUER_REGLAGES(p);

  // The character table, with four equal zones for project names; the
  // fourth holds the current project's name.
  CAR.dimensionner(std::max(p.taille_car, 4 * P::PRJ_LG_ZONE_NOM + 4096));
  std::int32_t debut = 0;
  int e = 0;
  QOR_ALLOCATION_TAB_CAR(1, 4 * P::PRJ_LG_ZONE_NOM, debut, e);
  PRJ_PROJET_MOD::PRJ_POS_NOM_COURANT = debut + 3 * P::PRJ_LG_ZONE_NOM;
  PRJ_PROJET_MOD::PRJ_LG_NOM_COURANT = 0;

  // Reader tables in zone A, then the split of the block.
  const DEC_LECTEUR_MOD::ParamLecteur pl = QOR_PARAM_LECTEUR(p);
  // A size out of its range is a fault of the file, not a memory shortage.
  if (const int r = DEC_LECTEUR_MOD::DEC_ENREG_PARAM_INVALIDE(pl); r != 0) {
    PAR_ENREG_ERREUR = r;
    ier = PAR_VALEUR;
    return PAR_SIGNALER(ier);
  }
  DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(pl, VA, KA, e);
  if (e == 0) QOR_BLOC_MOD::QOR_PARTAGER_BLOC(p.pourcentage_lecteur, e);
  if (e != 0) {
    ier = PAR_MEMOIRE;
    QORERR_MOD::QORERR_SIGNALER(1107, 0, 1);  // "espace memoire insuffisant (zone : secondaire)"
    return;
  }

  // Page layout of the listings.
  int v1 = 17, v2 = std::max(128, p.largeur_listing), v3 = p.lg_page, v4 = p.car_saut;
  GST_INIT_PARAM_FORMAT_PAGE(1, v1, v2, v3, v4, VA, KA, CAR, e);

  // The keyword dictionary follows on the same unit.
  DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE(*f, e);
  if (e != 0) {
    ier = PAR_DICTIONNAIRE;
    PAR_ENREG_ERREUR = 24 + DEC_DICTIONNAIRE_MOD::ligne_erreur;
    PAR_SIGNALER(e == DEC_DICTIONNAIRE_MOD::DICO_LONGUE ? PAR_LIGNE_LONGUE : PAR_LECTURE);
    return;
  }
  // The empty mode table "+MOD0" carries the maximum number of modes; the
  // empty buckling table "+DZZ0" the maximum number of buckling modes and the
  // tensile option. A table that cannot be stored stops the start (the runs
  // would read a maximum that is not there).
  MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR modes;
  MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_FIXER_NB_MODE_MAX(modes, P::NB_MAX_MODES);
  MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_ECRIRE_EN_BD(modes, e);
  if (e == 0)
    DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::DZZ_TABMODS_ECRIRE_INITIAL(P::NB_MAX_MODES_CRITIQUES, P::OK_N_TRACTION, e);
  if (e != 0) {
    ier = PAR_MEMOIRE;
    return PAR_SIGNALER(ier);
  }
  ier = PAR_OK;
}
