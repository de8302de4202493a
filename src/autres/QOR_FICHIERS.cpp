// File openers on numbered units, file copy, directories, work files, run lock.
#include "autres/QOR_FICHIERS.hpp"

#include "autres/QOR_PROCESSUS.hpp"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "autres/UNITES_MOD.hpp"

namespace fs = std::filesystem;

namespace {

// The first lg characters of nom, or status 1 when lg is above 1024.
bool QOR_FICH_NOM(int lg, std::string_view nom, std::string& resultat, int& ier) {
  if (lg > QOR_FICH_LG_NOM_MAX) {
    ier = QOR_FICH_NOM_TROP_LONG;
    return false;
  }
  resultat = lg < 1 ? std::string() : QOR_NOM_FICHIER(nom.substr(0, std::min(nom.size(), size_t(lg))));
  return true;
}

void QOR_FICH_OUVRIR_SEQ(int unite, int lg, std::string_view nom, UNITES_MOD::Acces acces, int& ier) {
  std::string chemin;
  if (!QOR_FICH_NOM(lg, nom, chemin, ier)) return;
  if (chemin.empty()) {
    // An empty name names no file (the default name is for scratch files only).
    ier = QOR_FICH_ECHEC;
    return;
  }
  UNITES_MOD::OUVRIR_SEQUENTIEL(unite, chemin, acces, ier);
  if (ier != UNITES_MOD::UNITES_OK) ier = QOR_FICH_ECHEC;
}

// Work files of a run directory, deleted at the start and at the end of a run.
constexpr std::array<const char*, 20> FICHIERS_TRAVAIL = {
    "temp2.dat",        "fort.80",          "fort.98",          "tolmbcl",
    "tolmlst",          "tmp.qor",          "matsolve.dat",     "matsolveres.dat",
    "mumpssolver.log",  "voronoisectionin.txt", "voronoisectionout.txt", "fort.185",
    "fort.186",         "fort.187",         "fort.188",         "fort.189",
    "qor.ps",           "qor.eps",          "qor.dxf",          "qor.plt"};

int DESCRIPTEUR_VERROU = -1;
pid_t PROCESSUS_VERROU = 0;  // a forked child does not own its parent's lock

}  // namespace

std::string QOR_NOM_FICHIER(std::string_view nom) {
  size_t n = nom.find_last_not_of(' ');
  std::string r(nom.substr(0, n == std::string_view::npos ? 0 : n + 1));
  std::replace(r.begin(), r.end(), '\\', '/');
  return r;
}

void QOR_OUVRIR_FICH_TMPNONFORMATEACCESDIRECT(int unite, int genre, int nb, int lg, std::string_view nom,
                                              int& ier) {
  std::string chemin;
  if (!QOR_FICH_NOM(lg, nom, chemin, ier)) return;
  int largeur = 0;
  switch (genre) {
    case 1: case 2: largeur = 1; break;
    case 3: case 4: largeur = 4; break;
    case 5: largeur = 8; break;
    default:
      ier = QOR_FICH_GENRE_INCONNU;
      return;
  }
  UNITES_MOD::OUVRIR_DIRECT(unite, chemin, std::int64_t(std::max(nb, 1)) * largeur, ier);
  if (ier != UNITES_MOD::UNITES_OK) ier = QOR_FICH_ECHEC;
}

void QOR_OUVRIR_FICH_LECTSEUL(int unite, int lg, std::string_view nom, int& ier) {
  QOR_FICH_OUVRIR_SEQ(unite, lg, nom, UNITES_MOD::ACCES_LECTURE, ier);
}

void QOR_OUVRIR_FICH_LECTECRIT_DEBUT(int unite, int lg, std::string_view nom, int& ier) {
  QOR_FICH_OUVRIR_SEQ(unite, lg, nom, UNITES_MOD::ACCES_LECTURE_ECRITURE, ier);
}

void QOR_OUVRIR_FICH_LECTECRIT_FIN(int unite, int lg, std::string_view nom, int& ier) {
  QOR_FICH_OUVRIR_SEQ(unite, lg, nom, UNITES_MOD::ACCES_AJOUT, ier);
}

void QOR_OUVRIR_FICH_FINFICHIER(int unite, int lg, std::string_view nom, int& ier) {
  QOR_FICH_OUVRIR_SEQ(unite, lg, nom, UNITES_MOD::ACCES_AJOUT, ier);
}

// The copy goes through QOR_FICHIER_ECRIT (a private temporary file beside
// the target, renamed onto it), so an existing target is never left
// half-written and two copies never share a file. Blocks of zeros are
// skipped with lseek, so a sparse database file stays sparse.
void QOR_COPIE_FICHIER(std::string_view source, std::string_view cible, int& ier) {
  ier = 1;
  const std::string src = QOR_NOM_FICHIER(source), dst = QOR_NOM_FICHIER(cible);
  if (src.empty() || dst.empty()) return;
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  QOR_FICHIER_ECRIT f;
  if (!f.ouvrir(dst, false, false)) {
    ::close(in);
    return;
  }
  const int out = f.fd();
  std::vector<char> bloc(1 << 16);
  off_t taille = 0;
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, bloc.data(), bloc.size());
    if (n < 0) { ok = false; break; }
    if (n == 0) break;
    const bool zeros = std::all_of(bloc.begin(), bloc.begin() + n, [](char c) { return c == 0; });
    if (zeros) {
      if (::lseek(out, n, SEEK_CUR) < 0) { ok = false; break; }
    } else {
      for (ssize_t e = 0; e < n;) {
        ssize_t w = ::write(out, bloc.data() + e, size_t(n - e));
        if (w <= 0) { ok = false; break; }
        e += w;
      }
      if (!ok) break;
    }
    taille += n;
  }
  ok = ok && ::ftruncate(out, taille) == 0;
  ::close(in);
  if (ok && f.achever()) ier = 0;
}

namespace {

// The mark of a temporary name, after the file's name and before six
// letters or digits: a form a user's own file is not given (".qor-" and six
// was one a user's files took).
constexpr std::string_view MARQUE_PROVISOIRE = ".~qor";
constexpr std::size_t NB_ALEATOIRES_PROVISOIRE = 6;
// Characters the temporary name adds to the file's.
constexpr std::size_t LG_MARQUE_PROVISOIRE = MARQUE_PROVISOIRE.size() + NB_ALEATOIRES_PROVISOIRE;

// The permissions a new file takes: 0666 less the process's umask, read
// from the process's status (asking umask() sets it, which other threads
// creating files would see).
mode_t QOR_MODE_NOUVEAU() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("Umask:", 0) == 0) return mode_t(0666 & ~std::strtoul(ligne.c_str() + 6, nullptr, 8));
  const mode_t m = ::umask(022);
  ::umask(m);
  return mode_t(0666 & ~m);
}

// The folder of a file name ("." for a bare name).
std::string QOR_DOSSIER_DE(const std::string& nom) {
  const std::size_t barre = nom.rfind('/');
  if (barre == std::string::npos) return ".";
  return barre == 0 ? "/" : nom.substr(0, barre);
}

}  // namespace

std::string QOR_NOM_POUR_AJOUT(const std::string& nom, std::size_t ajout) {
  const std::size_t barre = nom.rfind('/');
  const std::size_t debut = barre == std::string::npos ? 0 : barre + 1;
  long lg_max = ::pathconf(QOR_DOSSIER_DE(nom).c_str(), _PC_NAME_MAX);
  if (lg_max <= 0) lg_max = NAME_MAX;
  const std::size_t base = nom.size() - debut;
  if (base + ajout <= std::size_t(lg_max) || std::size_t(lg_max) <= ajout) return nom;
  std::size_t n = std::size_t(lg_max) - ajout;
  while (n > 0 && (static_cast<unsigned char>(nom[debut + n]) & 0xC0) == 0x80) --n;
  return nom.substr(0, debut + n);
}

int QOR_CREER_FICHIER_PROVISOIRE(const std::string& nom, std::string& provisoire) {
  provisoire = QOR_NOM_POUR_AJOUT(nom, LG_MARQUE_PROVISOIRE) + std::string(MARQUE_PROVISOIRE) + "XXXXXX";
  const int fd = ::mkostemp(provisoire.data(), O_CLOEXEC);
  if (fd < 0) {
    provisoire.clear();
    return -1;
  }
  (void)::fchmod(fd, QOR_MODE_NOUVEAU());
  (void)::flock(fd, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
  return fd;
}

namespace {

// Whether a name has the form QOR_CREER_FICHIER_PROVISOIRE gives:
// "<name>.~qor" and six letters or digits.
bool QOR_NOM_PROVISOIRE(const std::string& nom) {
  constexpr std::string_view marque = MARQUE_PROVISOIRE;
  constexpr std::size_t nb_aleatoires = NB_ALEATOIRES_PROVISOIRE;
  if (nom.size() <= marque.size() + nb_aleatoires) return false;
  const std::size_t debut = nom.size() - nb_aleatoires;
  return nom.substr(debut - marque.size(), marque.size()) == marque &&
         std::all_of(nom.begin() + std::ptrdiff_t(debut), nom.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Whether the entry is a leftover to remove: a regular file of the user's
// (its own entry, not a link's target), unchanged for `age` seconds.
bool QOR_PROVISOIRE_ABANDONNE(const struct stat& st, long age) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::time(nullptr) - st.st_mtime >= age;
}

}  // namespace

namespace {

// Each candidate of the open folder `dfd` (a name `candidat` accepts) is
// checked by its own entry (lstat), then opened without following a link
// and checked again by its descriptor (the same file), then locked without
// waiting: a writer that holds the file keeps the lock, so a file in use,
// even idle for hours, is left. Removed only while the lock is held and the
// name still leads to the file checked. The count removed.
int QOR_BALAYER_DOSSIER(int dfd, long age,
                        const std::function<bool(const std::string&)>& candidat = QOR_NOM_PROVISOIRE) {
  DIR* d = ::fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return 0;
  }
  int nb = 0;
  while (const dirent* e = ::readdir(d)) {
    if (!candidat(e->d_name)) continue;
    struct stat entree {}, ouvert {}, encore {};
    if (::fstatat(dfd, e->d_name, &entree, AT_SYMLINK_NOFOLLOW) != 0 || !QOR_PROVISOIRE_ABANDONNE(entree, age))
      continue;
    const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    const bool meme = ::fstat(fd, &ouvert) == 0 && ouvert.st_dev == entree.st_dev && ouvert.st_ino == entree.st_ino &&
                      QOR_PROVISOIRE_ABANDONNE(ouvert, age);
    if (meme && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, e->d_name, &encore, AT_SYMLINK_NOFOLLOW) == 0 && encore.st_dev == ouvert.st_dev &&
        encore.st_ino == ouvert.st_ino && ::unlinkat(dfd, e->d_name, 0) == 0)
      ++nb;
    ::close(fd);
  }
  ::closedir(d);  // closes dfd
  return nb;
}

// A folder opened for the sweep, never through a link: its descriptor, -1.
int QOR_OUVRIR_DOSSIER(int parent, const char* nom) {
  return ::openat(parent, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Identity of a folder.
using IdentiteDossier = std::pair<dev_t, ino_t>;

// The folders this process has written into (QOR_FICHIER_ECRIT), by name,
// and those already swept, by identity with the name that led to it: each
// is swept before its first temporary file is made, and again at the run's
// sweep. An identity counts only while its name still leads to it (a folder
// renamed, or removed and its identity taken by a new one, is another).
std::vector<std::string> DOSSIERS_ECRITS;
std::map<IdentiteDossier, std::string> DOSSIERS_BALAYES;

// Whether `nom` is still the folder of identity `id` (its own entry).
bool QOR_NOM_MENE_A(const std::string& nom, const IdentiteDossier& id) {
  struct stat st {};
  return ::fstatat(AT_FDCWD, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
         IdentiteDossier{st.st_dev, st.st_ino} == id;
}

}  // namespace

int QOR_BALAYER_PROVISOIRES(long age, const std::string& dossier) {
  return QOR_BALAYER_FICHIERS(dossier, QOR_NOM_PROVISOIRE, age);
}

int QOR_BALAYER_FICHIERS(const std::string& dossier, const std::function<bool(const std::string&)>& candidat,
                         long age) {
  const int dfd = QOR_OUVRIR_DOSSIER(AT_FDCWD, dossier.empty() ? "." : dossier.c_str());
  return dfd < 0 ? 0 : QOR_BALAYER_DOSSIER(dfd, age, candidat);
}

int QOR_BALAYER_DOSSIERS_ECRITS(long age) {
  std::set<IdentiteDossier> vus;
  int nb = 0;
  struct stat st {};
  for (const std::string& d : DOSSIERS_ECRITS) {
    const int dfd = QOR_OUVRIR_DOSSIER(AT_FDCWD, d.c_str());
    if (dfd < 0 || ::fstat(dfd, &st) != 0 || !vus.insert({st.st_dev, st.st_ino}).second) {
      if (dfd >= 0) ::close(dfd);
      continue;
    }
    nb += QOR_BALAYER_DOSSIER(dfd, age);
  }
  // The run folder, where the work files are, even before a file is
  // written there.
  const int racine = QOR_OUVRIR_DOSSIER(AT_FDCWD, ".");
  if (racine >= 0 && ::fstat(racine, &st) == 0 && vus.insert({st.st_dev, st.st_ino}).second)
    nb += QOR_BALAYER_DOSSIER(racine, age);
  else if (racine >= 0) ::close(racine);
  return nb;
}

bool QOR_PUBLIER_FICHIER(const std::string& nom, std::string_view contenu, std::string* raison, bool* en_place,
                         bool* refuse) {
  QOR_FICHIER_ECRIT f;
  if (refuse) *refuse = false;
  const auto echec = [&](int e) {
    if (raison) *raison = !f.refus().empty() ? f.refus() : QOR_TEXTE_ERREUR_FICHIER(e);
    if (refuse) *refuse = !f.refus().empty();
    f.abandonner();
    errno = e;
    return false;
  };
  if (!f.ouvrir(nom)) return echec(errno);
  if (en_place) *en_place = f.en_place();
  for (std::size_t fait = 0; fait < contenu.size();) {
    const ssize_t w = ::write(f.fd(), contenu.data() + fait, contenu.size() - fait);
    if (w <= 0) return echec(w < 0 && errno != 0 ? errno : EIO);
    fait += std::size_t(w);
  }
  return f.achever() || echec(errno);
}

// ---- writing a file under its name -------------------------------------------------------

namespace {

// The names being written now (absolute, lexically normal), for
// QOR_FICHIER_EN_USAGE: a listing is under its temporary name while it is
// written, its own name still free.
std::vector<std::string> NOMS_EN_ECRITURE;

std::string QOR_NOM_ABSOLU(const std::string& nom) {
  std::error_code ec;
  const fs::path p = fs::absolute(nom, ec);
  return ec ? nom : p.lexically_normal().string();
}

void QOR_RETIRER_EN_ECRITURE(const std::string& nom) {
  const auto it = std::find(NOMS_EN_ECRITURE.begin(), NOMS_EN_ECRITURE.end(), QOR_NOM_ABSOLU(nom));
  if (it != NOMS_EN_ECRITURE.end()) NOMS_EN_ECRITURE.erase(it);
}

// The folder of `nom` is written into: swept of its leftovers before its
// first temporary file, remembered for the run's sweep.
void QOR_DOSSIER_ECRIT(const std::string& nom) {
  const std::string dossier = QOR_DOSSIER_DE(nom);
  const int dfd = QOR_OUVRIR_DOSSIER(AT_FDCWD, dossier.c_str());
  struct stat st {};
  if (dfd < 0 || ::fstat(dfd, &st) != 0) {
    if (dfd >= 0) ::close(dfd);
    return;
  }
  const IdentiteDossier id{st.st_dev, st.st_ino};
  const auto connu = DOSSIERS_BALAYES.find(id);
  if (connu != DOSSIERS_BALAYES.end() && QOR_NOM_MENE_A(connu->second, id)) {
    ::close(dfd);
    return;
  }
  const std::string absolu = QOR_NOM_ABSOLU(dossier);
  DOSSIERS_BALAYES[id] = absolu;
  if (std::find(DOSSIERS_ECRITS.begin(), DOSSIERS_ECRITS.end(), absolu) == DOSSIERS_ECRITS.end())
    DOSSIERS_ECRITS.push_back(absolu);
  (void)QOR_BALAYER_DOSSIER(dfd, QOR_AGE_PROVISOIRE_ABANDONNE);
}

// How long an opening waits for a FIFO's reader.
constexpr auto ATTENTE_LECTEUR_TUBE = std::chrono::seconds(1);

// Opens a device or a FIFO in place, without following a link, checked by
// its descriptor; a FIFO waits a moment for its reader (ENXIO without one).
int QOR_OUVRIR_EN_PLACE(const std::string& nom, bool ajout) {
  const auto limite = std::chrono::steady_clock::now() + ATTENTE_LECTEUR_TUBE;
  const int options = O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (ajout ? O_APPEND : 0);
  int fd = ::open(nom.c_str(), options);
  while (fd < 0 && errno == ENXIO && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fd = ::open(nom.c_str(), options);
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
    ::close(fd);
    errno = EPERM;
    return -1;
  }
  // Written as any file is: a full pipe waits for its reader.
  (void)::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Copies the regular file `nom` (the entry `avant` described) into `fd`.
bool QOR_COPIER_CONTENU(const std::string& nom, const struct stat& avant, int fd) {
  const int src = ::open(nom.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (src < 0) return false;
  struct stat st {};
  bool ok = ::fstat(src, &st) == 0 && st.st_dev == avant.st_dev && st.st_ino == avant.st_ino;
  if (!ok) errno = EAGAIN;  // the name changed under the opening
  std::vector<char> bloc(1 << 16);
  while (ok) {
    const ssize_t n = ::read(src, bloc.data(), bloc.size());
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t fait = 0; ok && fait < n;) {
      const ssize_t w = ::write(fd, bloc.data() + fait, std::size_t(n - fait));
      ok = w > 0;
      if (ok) fait += w;
    }
  }
  const int e = errno;
  ::close(src);
  errno = e != 0 ? e : EIO;
  return ok;
}

}  // namespace

QOR_FICH_Genre QOR_GENRE_FICHIER(const std::string& nom, std::string* quoi) {
  struct stat st {};
  if (::lstat(nom.c_str(), &st) != 0) return QOR_GENRE_ABSENT;  // the opening says why, if anything
  const char* q = nullptr;
  QOR_FICH_Genre g = QOR_GENRE_REFUSE;
  if (S_ISREG(st.st_mode)) g = QOR_GENRE_ORDINAIRE, q = "un fichier ordinaire";
  else if (S_ISCHR(st.st_mode)) g = QOR_GENRE_SPECIAL, q = "un peripherique";
  else if (S_ISFIFO(st.st_mode)) g = QOR_GENRE_SPECIAL, q = "un tube (fifo)";
  else if (S_ISLNK(st.st_mode)) q = "un lien symbolique";
  else if (S_ISDIR(st.st_mode)) q = "un repertoire";
  else if (S_ISSOCK(st.st_mode)) q = "une prise de communication (socket)";
  else if (S_ISBLK(st.st_mode)) q = "un peripherique de blocs";
  else q = "un fichier special";
  if (quoi) *quoi = q ? q : "";
  return g;
}

namespace {

// Whether the process holds CAP_FOWNER, which lifts a sticky folder's rule:
// the effective set of its status (root without it, in a container that
// dropped it, is held by the rule as anyone).
bool QOR_CAPACITE_FOWNER() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("CapEff:", 0) == 0) return (std::strtoull(ligne.c_str() + 7, nullptr, 16) >> CAP_FOWNER) & 1u;
  return ::geteuid() == 0;
}

}  // namespace

std::string QOR_ECRITURE_INTERDITE(const std::string& nom) {
  struct stat st {};
  if (::lstat(nom.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  // Replacing needs only the folder's permission; the file's own mode is
  // what the user set to keep it.
  if (::faccessat(AT_FDCWD, nom.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    return nom + " est protege en ecriture";
  // In a sticky folder (mode 1777, as /tmp) only the file's owner, the
  // folder's owner or a process with CAP_FOWNER may rename over it: the
  // new file would never take the name.
  struct stat dossier {};
  if (st.st_uid != ::geteuid() && ::stat(QOR_DOSSIER_DE(nom).c_str(), &dossier) == 0 &&
      (dossier.st_mode & S_ISVTX) != 0 && dossier.st_uid != ::geteuid() && !QOR_CAPACITE_FOWNER())
    return nom + " appartient a un autre utilisateur, dans un repertoire ou seul son proprietaire peut le remplacer "
                 "(sticky bit)";
  return {};
}

void QOR_GARDER_DROITS(int fd, const struct stat& remplace) {
  // The owner first: a change of owner may clear bits the mode then sets.
  (void)::fchown(fd, remplace.st_uid, remplace.st_gid);
  (void)::fchmod(fd, remplace.st_mode & 0777);
}

void QOR_GARDER_DROITS(const std::string& nouveau, const std::string& remplace) {
  struct stat st {}, ouvert {};
  if (::lstat(remplace.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const int fd = ::open(nouveau.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode)) QOR_GARDER_DROITS(fd, st);
  ::close(fd);
}

QOR_FICHIER_ECRIT::QOR_FICHIER_ECRIT(QOR_FICHIER_ECRIT&& autre) noexcept { *this = std::move(autre); }

QOR_FICHIER_ECRIT& QOR_FICHIER_ECRIT::operator=(QOR_FICHIER_ECRIT&& autre) noexcept {
  if (this == &autre) return *this;
  abandonner();
  nom_ = std::move(autre.nom_);
  provisoire_ = std::move(autre.provisoire_);
  refus_ = std::move(autre.refus_);
  non_remplace_ = std::move(autre.non_remplace_);
  fd_ = std::exchange(autre.fd_, -1);
  en_place_ = std::exchange(autre.en_place_, false);
  return *this;
}

bool QOR_FICHIER_ECRIT::ouvrir(const std::string& nom, bool ajout, bool speciaux) {
  abandonner();
  nom_ = nom;
  refus_.clear();
  non_remplace_.clear();
  std::string quoi;
  struct stat st {};
  // A name the system refuses to look at (too long, a folder of its path
  // missing or not searchable) fails here with the system's reason.
  if (::lstat(nom.c_str(), &st) != 0 && errno != ENOENT) return false;
  const QOR_FICH_Genre genre = QOR_GENRE_FICHIER(nom, &quoi);
  if (genre == QOR_GENRE_REFUSE || (genre == QOR_GENRE_SPECIAL && !speciaux)) {
    refus_ = nom + " est " + quoi;
    errno = EPERM;
    return false;
  }
  if (genre == QOR_GENRE_ORDINAIRE) refus_ = QOR_ECRITURE_INTERDITE(nom);
  if (!refus_.empty()) {
    errno = EACCES;
    return false;
  }
  if (genre == QOR_GENRE_SPECIAL) {
    fd_ = QOR_OUVRIR_EN_PLACE(nom, ajout);
    if (fd_ < 0) {
      const int e = errno;
      if (e == ENXIO) refus_ = nom + " est un tube (fifo) sans lecteur";
      if (e == EPERM) refus_ = nom + " a change de nature pendant son ouverture";
      errno = e;
      return false;
    }
    en_place_ = true;
  } else {
    QOR_DOSSIER_ECRIT(nom);
    const int fd = QOR_CREER_FICHIER_PROVISOIRE(nom, provisoire_);
    if (fd < 0) return false;
    fd_ = fd;
    // The file replaced as the opening found it (st): its rights go to the
    // new file through its descriptor.
    if (genre == QOR_GENRE_ORDINAIRE && S_ISREG(st.st_mode)) {
      QOR_GARDER_DROITS(fd_, st);
      if (ajout && !QOR_COPIER_CONTENU(nom, st, fd_)) {
        const int e = errno;
        abandonner();
        errno = e;
        return false;
      }
    }
  }
  NOMS_EN_ECRITURE.push_back(QOR_NOM_ABSOLU(nom_));
  return true;
}

bool QOR_FICHIER_ECRIT::achever() {
  if (fd_ < 0) return false;
  QOR_RETIRER_EN_ECRITURE(nom_);
  non_remplace_.clear();
  if (en_place_) {
    const int r = ::close(std::exchange(fd_, -1));
    en_place_ = false;
    return r == 0;
  }
  const int garde = ::dup(fd_);  // the file's lock, held until it is renamed
  bool ok = ::close(std::exchange(fd_, -1)) == 0;
  int e = ok ? 0 : errno;
  // A link planted under the name while the file was written is not
  // replaced either.
  struct stat st {};
  if (ok && ::lstat(nom_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    std::string quoi;
    (void)QOR_GENRE_FICHIER(nom_, &quoi);
    refus_ = non_remplace_ = nom_ + " est " + quoi;
    ok = false, e = EPERM;
  }
  if (ok && ::rename(provisoire_.c_str(), nom_.c_str()) != 0) {
    ok = false, e = errno;
    non_remplace_ = nom_ + " (" + QOR_TEXTE_ERREUR_FICHIER(e) + ")";
  }
  if (!ok) ::unlink(provisoire_.c_str());
  if (garde >= 0) ::close(garde);
  provisoire_.clear();
  errno = e;
  return ok;
}

void QOR_FICHIER_ECRIT::abandonner() {
  if (fd_ < 0) return;
  QOR_RETIRER_EN_ECRITURE(nom_);
  if (!en_place_) ::unlink(provisoire_.c_str());  // removed while still locked
  ::close(std::exchange(fd_, -1));
  provisoire_.clear();
  en_place_ = false;
}

std::string QOR_TEXTE_ERREUR_FICHIER(int erreur) {
  switch (erreur) {
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota du disque atteint";
    case EFBIG: {
      rlimit l{};
      if (::getrlimit(RLIMIT_FSIZE, &l) == 0 && l.rlim_cur != RLIM_INFINITY)
        return "limite de taille des fichiers du processus atteinte : " + std::to_string(l.rlim_cur) +
               " octets (ulimit -f)";
      return "fichier trop grand pour le systeme de fichiers";
    }
    default: return std::strerror(erreur);
  }
}

void QOR_MKDIR(std::string_view chemin, int& ier, std::string* raison) {
  const std::string c = QOR_NOM_FICHIER(chemin);
  std::error_code ec, ec2;
  ier = 1;
  if (c.empty()) {
    if (raison) *raison = "nom vide";
    return;
  }
  fs::create_directories(c, ec);
  if (fs::is_directory(c, ec2)) ier = 0;
  else if (raison) *raison = QOR_TEXTE_ERREUR_FICHIER(ec ? ec.value() : ec2 ? ec2.value() : EEXIST);
}

const char* const* QOR_FICHIERS_TRAVAIL(int& nb) {
  nb = int(FICHIERS_TRAVAIL.size());
  return FICHIERS_TRAVAIL.data();
}

void QOR_SUPPRIMER_FICHIERS_TRAVAIL() {
  for (const char* f : FICHIERS_TRAVAIL) {
    std::error_code ec;
    fs::remove(f, ec);
  }
  // The exchange folders of child programs that a killed run left behind
  // (the run lock is held: no other run of this folder is using one).
  std::error_code ec;
  const std::string prefixe = QOR_PREFIXE_ECHANGE;
  for (fs::directory_iterator it(".", ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    std::error_code e2;
    if (nom.size() == prefixe.size() + 6 && nom.rfind(prefixe, 0) == 0 && it->is_directory(e2) &&
        !it->is_symlink(e2))
      fs::remove_all(it->path(), e2);
  }
  QOR_BALAYER_DOSSIERS_ECRITS();
}

void QOR_VERROUILLER_REPERTOIRE(int& ier) {
  if (DESCRIPTEUR_VERROU >= 0 && PROCESSUS_VERROU == ::getpid()) {
    ier = 0;
    return;
  }
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    ier = 2;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    ier = e == EWOULDBLOCK ? 1 : 2;
    return;
  }
  DESCRIPTEUR_VERROU = fd;
  PROCESSUS_VERROU = ::getpid();
  ier = 0;
}

void QOR_LIBERER_VERROU() {
  if (DESCRIPTEUR_VERROU < 0 || PROCESSUS_VERROU != ::getpid()) return;
  ::flock(DESCRIPTEUR_VERROU, LOCK_UN);
  ::close(DESCRIPTEUR_VERROU);
  DESCRIPTEUR_VERROU = -1;
}

namespace {

// Device and inode of a file by name; false when it does not exist.
bool QOR_IDENTITE(const std::string& chemin, dev_t& dev, ino_t& ino) {
  struct stat st {};
  if (chemin.empty() || ::stat(chemin.c_str(), &st) != 0) return false;
  dev = st.st_dev;
  ino = st.st_ino;
  return true;
}

}  // namespace

bool QOR_FICHIER_DE_TRAVAIL(std::string_view nom) {
  const std::string c = QOR_NOM_FICHIER(nom);
  std::error_code ec;
  const fs::path p = fs::path(c);
  // Work files are those of the working directory, under any name that
  // leads there.
  const fs::path dossier = fs::weakly_canonical(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec);
  if (ec || dossier != fs::weakly_canonical(".", ec)) return false;
  const std::string f = p.filename().string();
  if (f == "BASEIND" || f == "BASEDAT") return true;
  return std::any_of(FICHIERS_TRAVAIL.begin(), FICHIERS_TRAVAIL.end(), [&](const char* t) { return f == t; });
}

bool QOR_FICHIER_EN_USAGE(std::string_view nom) {
  const std::string c = QOR_NOM_FICHIER(nom);
  // A file being written (under its temporary name): its own name is taken.
  if (!c.empty() && std::find(NOMS_EN_ECRITURE.begin(), NOMS_EN_ECRITURE.end(), QOR_NOM_ABSOLU(c)) != NOMS_EN_ECRITURE.end())
    return true;
  dev_t dev{};
  ino_t ino{};
  if (!QOR_IDENTITE(c, dev, ino)) return false;
  if (QOR_FICHIER_DE_TRAVAIL(c)) return true;
  // Every descriptor the process holds.
  DIR* d = ::opendir("/proc/self/fd");
  if (!d) return false;
  bool ouvert = false;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
    const int fd = std::atoi(e->d_name);
    struct stat st {};
    if (fd == ::dirfd(d) || ::fstat(fd, &st) != 0) continue;
    if (st.st_dev == dev && st.st_ino == ino && !S_ISDIR(st.st_mode)) {
      ouvert = true;
      break;
    }
  }
  ::closedir(d);
  return ouvert;
}
