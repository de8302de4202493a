// The state table of the logical input devices: entries, echo switch, type
// and area, the current device, the data records and their record files.
#include "Gkspro/GKSENINI_MOD.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSDISP_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSESF_MOD.hpp"
#include "Gkspro/GKSENUNI_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSPRED_MOD.hpp"

namespace GKSENINI_MOD {

Table GKSX_ENINI_G;

namespace {

Table& G = GKSX_ENINI_G;
using GKSPUP_MOD::LONG_LIGNE;
using GKSPUP_MOD::Ligne;

bool VALIDE(int classe, int poste, int numero) {
  return classe >= 1 && classe <= NB_CLASSES && poste >= 1 && poste <= NB_POSTES && numero >= 1 &&
         numero <= NB_APPAREILS;
}

// The record files this run created (by name): the only ones it rewrites
// and removes.
std::set<std::string>& CREES() {
  static std::set<std::string> s;
  return s;
}

void SUPPRIMER(const std::string& nom) {
  if (CREES().erase(nom) != 0) ::unlink(nom.c_str());
}

void A_LA_FIN() { GKSX_ENINI_P_SUPPRIMER_FICHIERS(); }

// The index file of the class as a buffered file, read and write: created
// exclusively (a file of that name is never opened), checked to be the file
// the buffered layer opened, its name then removed so that nothing is left
// behind whoever closes it. Its slot, or 0.
int OUVRIR_INDEX(int classe) {
  std::string nom;
  GKSX_ENINI_P_QL_FICHIER_TEMP(classe, 0, nom);
  const int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  int unite = 0, statut = 0, fente = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(9, unite);
  GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(unite, nom, GKSESF_MOD::ESF_ANCIEN, 1, statut, fente);
  struct stat a {}, b {};
  const bool meme = fente > 0 && ::fstat(fd, &a) == 0 && ::stat(nom.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
                    a.st_ino == b.st_ino;
  if (!meme && fente > 0) GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(fente, GKSESF_MOD::ESF_GARDER);
  ::unlink(nom.c_str());  // ours, made above
  ::close(fd);
  return meme ? fente : 0;
}

// The record file named nom (ours) open for reading as a buffered file, the
// index file of the class beside it; both slots published. The record
// file's slot, or 0 with nothing left open.
int OUVRIR_AVEC_INDEX(int classe, const std::string& nom) {
  int unite = 0, statut = 0, texte = 0;
  GKSPRED_MOD::GKSX_PRED_P_QL_UNITE_PRIM(8, unite);
  GKSESF_MOD::ESF_NOM_ESF_OUVRIR_FIC(unite, nom, GKSESF_MOD::ESF_ANCIEN, 0, statut, texte);
  if (texte <= 0) return 0;
  int index = OUVRIR_INDEX(classe);
  if (index <= 0) {
    GKSESF_MOD::ESF_NOM_ESF_FERMER_FIC(texte, GKSESF_MOD::ESF_GARDER);
    index = texte = 0;
  }
  GKSENTREE_MOD::FIC_ENREG_ENTREE = GKSATREN_MOD::GKSX_ATREN_G.FIC_TEXTE = texte;
  GKSENTREE_MOD::FIC_ENREG_SCRATCH = GKSATREN_MOD::GKSX_ATREN_G.FIC_INDEX = index;
  return texte;
}

}  // namespace

void GKSX_ENINI_P_INSTALLER() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  // The table of the files made exists before the handler that removes them
  // is registered, so that it is destroyed after the handler has run.
  CREES();
  std::atexit(A_LA_FIN);
  GKSENTREE_MOD::Services s;
  s.INIT_ENTREE = GKSX_ENINI_P_INIT_ENTREE;
  s.LIBERE_ENTREE = GKSX_ENINI_P_LIBERE_ENTREE;
  s.QL_ECHO = GKSX_ENINI_P_QL_ECHO;
  s.QL_ZONE_ECHO = GKSX_ENINI_P_QL_ZONE_ECHO;
  s.QL_ATTRIBUT_ENTREE = GKSX_ENINI_P_QL_ATTRIBUT_ENTREE;
  s.FX_CLOTURE_ENTREE_POINT_LIGNE = GKSENUNI_MOD::GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE;
  GKSENTREE_MOD::GKSENTREE_INSTALLER(s);
}

Entree* GKSX_ENINI_ENTREE(int classe, int entree) {
  if (classe < 1 || classe > NB_CLASSES || entree < 1 || entree > NB_ENTREES) return nullptr;
  return &G.E[std::size_t(classe)][std::size_t(entree)];
}

void GKSX_ENINI_P_INIT_ENTREE() {
  GKSX_ENINI_P_SUPPRIMER_FICHIERS();
  G = Table{};
}

void GKSX_ENINI_P_RESERVE_ENTREE(int classe, int poste, int numero, int& entree) {
  entree = 0;
  if (!VALIDE(classe, poste, numero)) return;
  int& e = G.ENTREE[std::size_t(classe)][std::size_t(poste)][std::size_t(numero)];
  if (e != 0) {
    entree = e;
    return;
  }
  if (G.NB_ENTREE[std::size_t(classe)] >= NB_ENTREES) {
    GKSMSG_MOD::P_ERREUR_GKS(ERR_PLUS_D_ENTREE);
    return;
  }
  for (int i = 1; i <= NB_ENTREES; ++i) {
    Entree& x = G.E[std::size_t(classe)][std::size_t(i)];
    if (!x.LIBRE) continue;
    x.LIBRE = false;
    e = entree = i;
    ++G.NB_ENTREE[std::size_t(classe)];
    return;
  }
}

bool GKSX_ENINI_F_ENTREE_RESERVEE(int classe, int poste, int numero, int& entree) {
  entree = VALIDE(classe, poste, numero) ? G.ENTREE[std::size_t(classe)][std::size_t(poste)][std::size_t(numero)] : 0;
  return entree != 0;
}

void GKSX_ENINI_P_LIBERE_ENTREE(int poste) {
  if (poste < 1 || poste > NB_POSTES) return;
  for (int c = 1; c <= NB_CLASSES; ++c)
    for (int n = 1; n <= NB_APPAREILS; ++n) {
      int& e = G.ENTREE[std::size_t(c)][std::size_t(poste)][std::size_t(n)];
      if (e == 0) continue;
      G.E[std::size_t(c)][std::size_t(e)].LIBRE = true;
      --G.NB_ENTREE[std::size_t(c)];
      std::string nom;
      GKSX_ENINI_P_QL_FICHIER_TEMP(c, e, nom);
      SUPPRIMER(nom);
      G.E[std::size_t(c)][std::size_t(e)].SUR_FICHIER = false;
      e = 0;
    }
}

void GKSX_ENINI_P_FX_STATUT_ENTREE_INIT(int classe, int entree) {
  if (Entree* x = GKSX_ENINI_ENTREE(classe, entree)) x->STATUT = true;
}

bool GKSX_ENINI_F_STATUT_ENTREE_INIT(int classe, int entree) {
  const Entree* x = GKSX_ENINI_ENTREE(classe, entree);
  return x && x->STATUT;
}

void GKSX_ENINI_P_FX_ECHO(int classe, int poste, int numero, int echo) {
  int e = 0;
  if (!GKSX_ENINI_F_ENTREE_RESERVEE(classe, poste, numero, e)) GKSX_ENINI_P_RESERVE_ENTREE(classe, poste, numero, e);
  if (e == 0) {
    GKSMSG_MOD::P_ERREUR_GKS(ERR_PLUS_D_ENTREE);
    return;
  }
  G.E[std::size_t(classe)][std::size_t(e)].ECHO = echo;
}

void GKSX_ENINI_P_QL_ECHO(int classe, int entree, int& echo) {
  if (const Entree* x = GKSX_ENINI_ENTREE(classe, entree)) echo = x->ECHO;
}

void GKSX_ENINI_P_FX_ZONE_ECHO(int classe, int entree, int type, const std::array<float, 4>& zone) {
  if (Entree* x = GKSX_ENINI_ENTREE(classe, entree)) {
    x->TYPE_ECHO = type;
    x->ZONE = zone;
  }
}

void GKSX_ENINI_P_QL_ZONE_ECHO(int classe, int entree, int& type, std::array<float, 4>& zone) {
  if (const Entree* x = GKSX_ENINI_ENTREE(classe, entree)) {
    type = x->TYPE_ECHO;
    zone = x->ZONE;
  }
}

void GKSX_ENINI_P_QL_ZONE_ECHO_OPTIMISEE(int classe, std::array<float, 4>& zone) {
  if ((classe & ~2) == 4) GKSENUNI_MOD::GKSX_ENUNI_P_QL_CLOTURE_ENTREE_MENU_CHAINE(zone);
}

void GKSX_ENINI_P_FX_ENTREE_COURANTE(int classe, int poste, int numero) {
  auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  GKSX_ENINI_F_ENTREE_RESERVEE(classe, poste, numero, a.NUM_ENTREE);
  a.CLASSE = classe;
  a.NUM_APPAREIL = numero;
}

// ---- data records ---------------------------------------------------------------------

void GKSX_ENINI_P_FX_ENREG(int classe, int entree, int ldr, const Ligne* datrec) {
  Entree* x = GKSX_ENINI_ENTREE(classe, entree);
  if (!x) return;
  x->NB_LIGNES = datrec ? std::max(ldr, 0) : 0;
  x->SUR_FICHIER = false;
  x->TYPE_ENREG = ENREG_MEMOIRE;
  x->ENREG.assign(datrec, datrec + x->NB_LIGNES);
  // A choice's strings are its menu: counted (a record that does not unpack
  // holds none).
  int ns = 0;
  if (classe == CHOIX && x->NB_LIGNES > 0) {
    int erreur = 0;
    GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES(x->NB_LIGNES, datrec, 0, ns, nullptr, nullptr, erreur);
    if (erreur != 0) ns = 0;
  }
  const bool long_ = x->NB_LIGNES > LIGNES_MEMOIRE[std::size_t(classe)] || ns > MAX_CHAINES_MEMOIRE;
  // A file that cannot be written (302 reported) leaves the whole record in
  // memory rather than a cut one.
  if (long_ && GKSX_ENINI_F_ECRIRE_DATREC(classe, entree, x->NB_LIGNES, datrec) > 0) {
    x->SUR_FICHIER = true;
    if (classe == CHOIX)
      x->TYPE_ENREG = x->NB_LIGNES > MAX_LIGNES_LUES_ENTIER || ns > MAX_CHAINES_MEMOIRE ? ENREG_FICHIER_CHAINES
                                                                                        : ENREG_FICHIER;
    x->ENREG.resize(1);  // the head line, from which the numbers are unpacked
  }
}

std::vector<Ligne> GKSX_ENINI_ENREG(int classe, int entree) {
  const Entree* x = GKSX_ENINI_ENTREE(classe, entree);
  if (!x) return {};
  if (!x->SUR_FICHIER) return x->ENREG;
  std::vector<Ligne> r = GKSPUP_MOD::GKSX_PUP_LIGNES(x->NB_LIGNES);
  if (GKSX_ENINI_F_LIRE_DATREC(classe, entree, true, x->NB_LIGNES, r.data()) <= 0) return {};
  return r;
}

namespace {

// At most k lines of the record of (classe, entree) into datrec.
void QL_ENREG(int classe, const Entree& x, int entree, int k, int& ldr, Ligne* datrec) {
  const int n = x.NB_LIGNES;
  ldr = std::min(n, std::max(k, 0));
  if (n > k) GKSMSG_MOD::P_ERREUR_GKS(ERR_ENREG_LONG);
  if (ldr <= 0 || !datrec) return;
  if (!x.SUR_FICHIER) {
    std::copy_n(x.ENREG.begin(), ldr, datrec);
    return;
  }
  std::vector<Ligne> r = GKSPUP_MOD::GKSX_PUP_LIGNES(n);
  if (GKSX_ENINI_F_LIRE_DATREC(classe, entree, true, n, r.data()) <= 0) {
    if (n <= k) GKSMSG_MOD::P_ERREUR_GKS(ERR_FICHIER_TEMP);
    return;
  }
  std::copy_n(r.begin(), ldr, datrec);
}

}  // namespace

void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_POINT(int entree, int tnr, float x, float y, int ldr, const Ligne* datrec) {
  Entree* e = GKSX_ENINI_ENTREE(POINT, entree);
  if (!e) return;
  e->TNR = tnr;
  e->PX = x;
  e->PY = y;
  GKSX_ENINI_P_FX_ENREG(POINT, entree, ldr, datrec);
}

void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_LIGNE(int entree, int tnr, int n, const float* xinit, const float* yinit,
                                          int taille, int ldr, const Ligne* datrec) {
  if (taille < n || n > MAX_POINTS_LIGNE) {
    GKSMSG_MOD::P_ERREUR_GKS(ERR_TROP_DE_POINTS);
    return;
  }
  Entree* e = GKSX_ENINI_ENTREE(LIGNE, entree);
  if (!e) return;
  e->TNR = tnr;
  if (n < 0) {
    e->XL.assign(1, 0.f);
    e->YL.assign(1, 0.f);
  } else {
    e->XL.assign(xinit, xinit + n);
    e->YL.assign(yinit, yinit + n);
  }
  e->TAILLE_LIGNE = std::min(taille, MAX_POINTS_LIGNE);
  GKSX_ENINI_P_FX_ENREG(LIGNE, entree, ldr, datrec);
}

void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_VALEUR(int entree, float valeur, float bas, float haut, int ldr,
                                           const Ligne* datrec) {
  Entree* e = GKSX_ENINI_ENTREE(VALEUR, entree);
  if (!e) return;
  e->VALEUR = valeur;
  e->BAS = bas;
  e->HAUT = haut;
  GKSX_ENINI_P_FX_ENREG(VALEUR, entree, ldr, datrec);
}

void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_CHOIX(int entree, int statut, int choix, int mode, int ldr, const Ligne* datrec) {
  Entree* e = GKSX_ENINI_ENTREE(CHOIX, entree);
  if (!e) return;
  e->STATUT_CHOIX = statut;
  e->CHOIX = choix;
  e->MODE_SAISIE = mode;
  GKSX_ENINI_P_FX_ENREG(CHOIX, entree, ldr, datrec);
}

void GKSX_ENINI_P_FX_ATTRIBUT_ENTREE_TEXTE(int entree, int lg, const std::string& texte, int taille, int curseur,
                                          int mode, int ldr, const Ligne* datrec) {
  Entree* e = GKSX_ENINI_ENTREE(TEXTE, entree);
  if (!e) return;
  const int n = std::clamp(lg, 0, MAX_TEXTE);
  e->CHAINE = texte.substr(0, std::size_t(n));
  e->CHAINE.resize(std::size_t(n), ' ');
  e->TAILLE_TEXTE = std::min(taille, MAX_TEXTE);
  e->POSITION_TEXTE = curseur < 2 ? 1 : std::min(curseur, n + 1);
  e->MODE_SAISIE = mode;
  GKSX_ENINI_P_FX_ENREG(TEXTE, entree, ldr, datrec);
}

void GKSX_ENINI_P_FX_MODE_SAISIE_CHOIX(int entree, int mode) {
  if (Entree* e = GKSX_ENINI_ENTREE(CHOIX, entree)) e->MODE_SAISIE = mode;
}

void GKSX_ENINI_P_FX_MODE_SAISIE_TEXTE(int entree, int mode) {
  if (Entree* e = GKSX_ENINI_ENTREE(TEXTE, entree)) e->MODE_SAISIE = mode;
}

void GKSX_ENINI_P_QL_ENREGISTREMENT_POINT(int entree, int k, int& tnr, float& x, float& y, int& ldr, Ligne* datrec) {
  const Entree* e = GKSX_ENINI_ENTREE(POINT, entree);
  if (!e) return;
  tnr = e->TNR;
  x = e->PX;
  y = e->PY;
  QL_ENREG(POINT, *e, entree, k, ldr, datrec);
}

void GKSX_ENINI_P_QL_ENREGISTREMENT_LIGNE(int entree, int k, int& tnr, int& np, int& taille, int& ldr, Ligne* datrec) {
  const Entree* e = GKSX_ENINI_ENTREE(LIGNE, entree);
  if (!e) return;
  tnr = e->TNR;
  np = int(e->XL.size());
  taille = e->TAILLE_LIGNE;
  QL_ENREG(LIGNE, *e, entree, k, ldr, datrec);
}

void GKSX_ENINI_P_QL_ENREGISTREMENT_VALEUR(int entree, int k, float& valeur, float& bas, float& haut, int& ldr,
                                          Ligne* datrec) {
  const Entree* e = GKSX_ENINI_ENTREE(VALEUR, entree);
  if (!e) return;
  valeur = e->VALEUR;
  bas = e->BAS;
  haut = e->HAUT;
  QL_ENREG(VALEUR, *e, entree, k, ldr, datrec);
}

void GKSX_ENINI_P_QL_ENREGISTREMENT_CHOIX(int entree, int k, bool, int& statut, int& choix, int& mode, int& ldr,
                                         Ligne* datrec) {
  const Entree* e = GKSX_ENINI_ENTREE(CHOIX, entree);
  if (!e) return;
  statut = e->STATUT_CHOIX;
  choix = e->CHOIX;
  mode = e->MODE_SAISIE;
  QL_ENREG(CHOIX, *e, entree, k, ldr, datrec);
}

void GKSX_ENINI_P_QL_ENREGISTREMENT_TEXTE(int entree, int k, int& lg, std::string& texte, int& taille, int& curseur,
                                         int& mode, int& ldr, Ligne* datrec) {
  const Entree* e = GKSX_ENINI_ENTREE(TEXTE, entree);
  if (!e) return;
  lg = int(e->CHAINE.size());
  texte = e->CHAINE;
  taille = e->TAILLE_TEXTE;
  curseur = e->POSITION_TEXTE;
  mode = e->MODE_SAISIE;
  QL_ENREG(TEXTE, *e, entree, k, ldr, datrec);
}

void GKSX_ENINI_P_QL_ENTREE_POINT_LIGNE(int entree, int i, float& x, float& y) {
  const Entree* e = GKSX_ENINI_ENTREE(LIGNE, entree);
  if (!e || i < 1 || i > int(e->XL.size())) return;
  x = e->XL[std::size_t(i - 1)];
  y = e->YL[std::size_t(i - 1)];
}

void GKSX_ENINI_P_QL_FICHIER_TEMP(int classe, int num, std::string& nomfic) {
  std::string rep(1024, ' ');
  int k = 1;
  GKSPRED_MOD::GKS_QL_REPERTOIRE_TEMP(rep, k);
  std::string numero = std::to_string(classe * 1000 + num);
  numero.insert(0, std::size_t(std::max(0, 4 - int(numero.size()))), '0');
  nomfic = rep.substr(0, std::size_t(std::max(k - 1, 0))) + "GKS_" + numero + ".TMP";
}

int GKSX_ENINI_F_ECRIRE_DATREC(int classe, int entree, int nrec, const Ligne* datrec) {
  std::string nom;
  GKSX_ENINI_P_QL_FICHIER_TEMP(classe, entree, nom);
  // Ours: rewritten; else created exclusively, never through a link.
  const bool notre = CREES().count(nom) != 0;
  const int fd = ::open(nom.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | (notre ? O_TRUNC : O_CREAT | O_EXCL), 0600);
  if (fd < 0) {
    GKSMSG_MOD::P_ERREUR_GKS(ERR_FICHIER_TEMP);
    return -1;
  }
  CREES().insert(nom);
  bool ok = true;
  for (int i = 0; i < nrec && ok; ++i) ok = ::write(fd, datrec[i].data(), LONG_LIGNE) == LONG_LIGNE;
  ::close(fd);
  if (!ok) {
    SUPPRIMER(nom);
    GKSMSG_MOD::P_ERREUR_GKS(ERR_FICHIER_TEMP);
    return -1;
  }
  return fd + 1;
}

int GKSX_ENINI_F_LIRE_DATREC(int classe, int entree, bool lecture, int nrec, Ligne* datrec) {
  std::string nom;
  GKSX_ENINI_P_QL_FICHIER_TEMP(classe, entree, nom);
  if (CREES().count(nom) == 0) return 0;
  if (!lecture) return OUVRIR_AVEC_INDEX(classe, nom);
  const int fd = ::open(nom.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return 0;
  bool ok = true;
  for (int i = 0; i < nrec && ok; ++i) ok = ::read(fd, datrec[i].data(), LONG_LIGNE) == LONG_LIGNE;
  ::close(fd);
  return ok ? fd + 1 : 0;
}

int GKSX_ENINI_F_INDEXER_CHAINES(int entree) {
  const Entree* x = GKSX_ENINI_ENTREE(CHOIX, entree);
  if (!x || !x->SUR_FICHIER || x->TYPE_ENREG != ENREG_FICHIER_CHAINES || x->ENREG.empty()) return -1;
  if (GKSX_ENINI_F_LIRE_DATREC(CHOIX, entree, false, x->NB_LIGNES, nullptr) <= 0) {
    GKSMSG_MOD::P_ERREUR_GKS(ERR_FICHIER_TEMP);
    return -1;
  }
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  int ns = 0, erreur = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES_FIC(x->NB_LIGNES, x->ENREG.data(), a.FIC_TEXTE, a.FIC_INDEX, ns, erreur);
  return ns;
}

void GKSX_ENINI_P_SUPPRIMER_FICHIERS() {
  for (const std::string& nom : CREES()) ::unlink(nom.c_str());
  CREES().clear();
}

}  // namespace GKSENINI_MOD

namespace GKSENINI_MOD {

AttributsEcho GKSX_ENINI_G_ECHO;

namespace {

// The integers and reals of an entry's record, at most ni and nr of them;
// NI and NR what the record holds (0 for a record that does not unpack).
void NOMBRES_ECHO(int classe, int entree, int ni, int nr, std::vector<int>& ti, std::vector<float>& tr, int& NI,
                  int& NR) {
  ti.assign(std::size_t(std::max(ni, 1)), 0);
  tr.assign(std::size_t(std::max(nr, 1)), 0.f);
  NI = NR = 0;
  const auto lignes = GKSX_ENINI_ENREG(classe, entree);
  if (lignes.empty()) return;
  int erreur = 0, sl = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), ni, nr, 0, 0, erreur, NI,
                                                 ti.data(), NR, tr.data(), sl, nullptr, nullptr);
  if (erreur == GKSPUP_MOD::ERR_SIGNATURE) NI = NR = 0;
}

// The digital display's position: the record's first two reals, else the
// left and top edges of the workstation's viewport.
void POSITION_DIGITAL(int NR, const std::vector<float>& tr, int poste, AttributsEcho& e) {
  if (NR >= 2) {
    e.POSITION_DIGITAL = {tr[0], tr[1]};
    return;
  }
  std::array<float, 4> c{};
  GKSPOST_MOD::GKSX_POST_P_QL_CLOTURE_POSTE(poste, c);
  e.POSITION_DIGITAL = {c[0], c[3]};
}

// The locator's rules (record of 13 integers, 4 reals): options, the colour
// of each component (type -100 all from the record, -k component k from it,
// k component k by default), the digital display, the fixed rectangle's size.
// False when the type asks no interaction (no frame margin then).
bool ECHO_POINT(int classe, int entree, int type, int poste, AttributsEcho& e) {
  std::vector<int> ti;
  std::vector<float> tr;
  auto& COUL = e.COUL;
  NOMBRES_ECHO(classe, entree, 13, 4, ti, tr, e.NI, e.NR);
  e.OPTIONS = 0;
  if (type == -90) return false;  // no interaction: nothing more
  // Components 1 to 11 start off, so that nothing depends on an earlier
  // request.
  for (int k = 1; k <= 11; ++k) COUL[std::size_t(k)] = -1;
  if (type == -100) {
    if (e.NI >= 1) e.OPTIONS = ti[0];
    for (int i = 2; i <= std::min(e.NI, 11); ++i) COUL[std::size_t(i - 1)] = ti[std::size_t(i - 1)];
  } else if (type < 0 && -type <= 11) {
    if (e.NI >= 1) e.OPTIONS = ti[0];
    COUL[std::size_t(-type)] = e.NI >= 2 ? ti[1] : -type == 6 ? 0 : 12;
  } else if (type >= 1 && type <= 12) {
    COUL[std::size_t(type)] = type == 6 ? 0 : 12;
  }
  int j = 0;  // first real after the digital display's
  if (COUL[6] >= 0) {
    POSITION_DIGITAL(e.NR, tr, poste, e);
    j = 2;
  }
  e.TAILLE_RECTANGLE = e.NR > j + 1 ? std::array<float, 2>{tr[std::size_t(j)], tr[std::size_t(j + 1)]}
                                    : std::array<float, 2>{0.01f, 0.006f};
  return true;
}

// The stroke's rules (record of 7 integers, 2 reals): the edit position,
// the default colours of components 1 to 4 (5 for type 3, the digital
// display for type 2), taken from the record for type -1.
void ECHO_LIGNE(int classe, int entree, int type, int poste, AttributsEcho& e) {
  std::vector<int> ti;
  std::vector<float> tr;
  auto& COUL = e.COUL;
  NOMBRES_ECHO(classe, entree, 7, 2, ti, tr, e.NI, e.NR);
  auto TI = [&](int i) { return i <= std::min(e.NI, 7) ? ti[std::size_t(i - 1)] : 0; };
  e.OPTIONS = 0;
  if (e.NI >= 1) e.POSITION_EDITION = ti[0];
  for (int k = 1; k <= 11; ++k) COUL[std::size_t(k)] = -1;
  COUL[1] = 7;
  COUL[2] = 8;
  COUL[3] = 4;
  COUL[4] = 9;
  if (type == 3) COUL[5] = 11;
  if (type == 2) COUL[6] = 0;
  if (type == -1) {
    if (e.NI >= 1) e.OPTIONS = ti[0];
    for (int i = 2; i <= std::min(e.NI, 11); ++i) COUL[std::size_t(i - 1)] = TI(i);
    if (e.NI > 7) COUL[6] = TI(8);
    if (e.NI > 6) COUL[5] = TI(7);
    for (int k = 4; k >= 1; --k)
      if (e.NI > k + 1 && TI(k + 2) >= 0) COUL[std::size_t(k)] = TI(k + 2);
  }
  if (COUL[6] >= 0) POSITION_DIGITAL(e.NR, tr, poste, e);
}

// The valuator's rules (record of 6 integers, 3 reals): options, colour 1
// and colours 5 and 6 packed in one integer (256 by 256), the bar's size
// (default the echo area's), the reference value (default the low bound).
void ECHO_VALEUR(int classe, int entree, const Entree& en, const std::array<float, 4>& zone, AttributsEcho& e) {
  std::vector<int> ti;
  std::vector<float> tr;
  auto& COUL = e.COUL;
  NOMBRES_ECHO(classe, entree, 6, 3, ti, tr, e.NI, e.NR);
  e.OPTIONS = e.NI >= 1 ? ti[0] : 0;
  if (e.NI >= 2) {
    const int t3 = e.NI == 2 ? ti[1] : ti[2];
    COUL[1] = ti[1];
    COUL[6] = t3 / 256;
    COUL[5] = t3 - 256 * COUL[6];
  } else {
    COUL[1] = COUL[5] = COUL[6] = 0;
  }
  e.TAILLE_BARRE = e.NR >= 2 ? std::array<float, 2>{tr[0], tr[1]}
                             : std::array<float, 2>{zone[1] - zone[0], zone[3] - zone[2]};
  e.REFERENCE = e.NR >= 3 ? tr[2] : en.BAS;
}

// The choice's and the string's rules: the entry's input mode and the box's
// colour. False when no frame margin is due (a string without interaction,
// a box without record).
bool ECHO_CHOIX_TEXTE(int classe, int entree, int type, const Entree& en, AttributsEcho& e) {
  if (classe == TEXTE && type == -90) return false;  // the buffer size alone, kept in the entry
  std::vector<int> ti;
  std::vector<float> tr;
  NOMBRES_ECHO(classe, entree, classe == CHOIX ? 7 : 5, 0, ti, tr, e.NI, e.NR);
  e.OPTIONS = e.NI >= 1 ? en.MODE_SAISIE : 0;
  e.COUL[1] = e.NI >= 2 ? ti[1] : 0;
  return en.NB_LIGNES != 0;  // no margin for a box without record
}

}  // namespace

void GKSX_ENINI_P_QL_ATTRIBUT_ECHO(int classe, int entree, int type, const std::array<float, 4>& zone, int poste,
                                   AttributsEcho& e) {
  const Entree* en = GKSX_ENINI_ENTREE(classe, entree);
  if (!en) return;
  bool marge = true;
  switch (classe) {
    case POINT: marge = ECHO_POINT(classe, entree, type, poste, e); break;
    case LIGNE: ECHO_LIGNE(classe, entree, type, poste, e); break;
    case VALEUR: ECHO_VALEUR(classe, entree, *en, zone, e); break;
    case CHOIX:
    case TEXTE: marge = ECHO_CHOIX_TEXTE(classe, entree, type, *en, e); break;
    default: return;
  }
  if (marge) e.MARGE_CADRE = 0.0024f;
}

void GKSX_ENINI_P_QL_ATTRIBUT_ENTREE(int classe, GKSENTREE_MOD::AttributsEntree& a, std::array<int, 13>& couleurs) {
  if (a.NUM_ENTREE == 0) return;
  auto& r = GKSATREN_MOD::GKSX_ATREN_G;
  AttributsEcho& e = GKSX_ENINI_G_ECHO;
  e.OPTIONS = r.OPTIONS;
  e.COUL = couleurs;
  e.MARGE_CADRE = r.MARGE_CADRE;
  if (const Entree* en = GKSX_ENINI_ENTREE(classe, a.NUM_ENTREE)) e.POSITION_EDITION = en->POSITION_LIGNE;
  int poste = 0;
  GKSDISP_MOD::GKSX_DISP_P_QL_POSTE_ENTREE_EN_COURS(poste);
  GKSX_ENINI_P_QL_ATTRIBUT_ECHO(classe, a.NUM_ENTREE, a.TYPE_ECHO, a.ZONE_ECHO, poste, e);
  r.OPTIONS = e.OPTIONS;
  couleurs = e.COUL;
  r.MARGE_CADRE = e.MARGE_CADRE;
  // The record's strings located in the line buffer, which holds its first
  // 50 lines.
  const auto lignes = GKSX_ENINI_ENREG(classe, a.NUM_ENTREE);
  if (lignes.empty()) return;
  const std::size_t n = std::min<std::size_t>(lignes.size(), GKSATREN_MOD::LONG_TAB_CHAMP / GKSPUP_MOD::LONG_LIGNE);
  r.TAB_CHAMP.assign(GKSATREN_MOD::LONG_TAB_CHAMP, ' ');
  for (std::size_t k = 0; k < n; ++k)
    r.TAB_CHAMP.replace(k * GKSPUP_MOD::LONG_LIGNE, GKSPUP_MOD::LONG_LIGNE, lignes[k].data(), GKSPUP_MOD::LONG_LIGNE);
  int ns = 0, erreur = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES(int(n), lignes.data(), GKSATREN_MOD::MAX_CHAMPS, ns, r.DEB_CHAMP.data() + 1,
                                          r.FIN_CHAMP.data() + 1, erreur);
  r.NB_CHAMP = std::min(ns, GKSATREN_MOD::MAX_CHAMPS);
}

}  // namespace GKSENINI_MOD
