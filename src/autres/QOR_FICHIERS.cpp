// File openers on numbered units, file copy, directories, work files, run lock.
#include "autres/QOR_FICHIERS.hpp"

#include "autres/QOR_PROCESSUS.hpp"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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

// The copy goes to a private temporary file beside the target (a new one,
// never a link followed), then is renamed onto it, so an existing target is
// never left half-written and two copies never share a file. Blocks of zeros are
// skipped with lseek, so a sparse database file stays sparse.
void QOR_COPIE_FICHIER(std::string_view source, std::string_view cible, int& ier) {
  ier = 1;
  const std::string src = QOR_NOM_FICHIER(source), dst = QOR_NOM_FICHIER(cible);
  if (src.empty() || dst.empty()) return;
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  std::string tmp;
  const int out = QOR_CREER_FICHIER_PROVISOIRE(dst, tmp);
  if (out < 0) {
    ::close(in);
    return;
  }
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
  const int garde = ::dup(out);  // the file's lock, held until it is renamed
  ok = (::close(out) == 0) && ok;
  if (ok && ::rename(tmp.c_str(), dst.c_str()) == 0)
    ier = 0;
  else
    ::unlink(tmp.c_str());
  if (garde >= 0) ::close(garde);
}

int QOR_CREER_FICHIER_PROVISOIRE(const std::string& nom, std::string& provisoire) {
  provisoire = nom + ".qor-XXXXXX";
  const int fd = ::mkostemp(provisoire.data(), O_CLOEXEC);
  if (fd < 0) {
    provisoire.clear();
    return -1;
  }
  (void)::fchmod(fd, 0644);
  (void)::flock(fd, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
  return fd;
}

namespace {

// Whether a name has the form QOR_CREER_FICHIER_PROVISOIRE gives:
// "<name>.qor-" and six letters or digits.
bool QOR_NOM_PROVISOIRE(std::string_view nom) {
  constexpr std::string_view marque = ".qor-";
  constexpr std::size_t nb_aleatoires = 6;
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

// Each candidate is checked by its own entry (lstat), then opened without
// following a link and checked again by its descriptor (the same file), then
// locked without waiting: a writer that holds the file keeps the lock, so a
// file in use, even idle for hours, is left. Removed only while the lock is
// held and the name still leads to the file checked.
int QOR_BALAYER_PROVISOIRES(long age) {
  DIR* d = ::opendir(".");
  if (!d) return 0;
  const int dfd = ::dirfd(d);
  int nb = 0;
  while (const dirent* e = ::readdir(d)) {
    if (!QOR_NOM_PROVISOIRE(e->d_name)) continue;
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
  ::closedir(d);
  return nb;
}

bool QOR_PUBLIER_FICHIER(const std::string& nom, std::string_view contenu) {
  std::string provisoire;
  const int fd = QOR_CREER_FICHIER_PROVISOIRE(nom, provisoire);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t fait = 0; ok && fait < contenu.size();) {
    const ssize_t w = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    ok = w > 0;
    if (ok) fait += std::size_t(w);
  }
  int e = ok ? 0 : (errno != 0 ? errno : EIO);
  const int garde = ::dup(fd);  // the file's lock, held until it is renamed
  if (::close(fd) != 0 && ok) ok = false, e = errno;
  const bool publie = ok && ::rename(provisoire.c_str(), nom.c_str()) == 0;
  if (ok && !publie) e = errno;
  if (!publie) ::unlink(provisoire.c_str());
  if (garde >= 0) ::close(garde);
  if (publie) return true;
  errno = e;
  return false;
}

void QOR_MKDIR(std::string_view chemin, int& ier) {
  const std::string c = QOR_NOM_FICHIER(chemin);
  std::error_code ec;
  if (c.empty()) {
    ier = 1;
    return;
  }
  fs::create_directories(c, ec);
  ier = fs::is_directory(c, ec) ? 0 : 1;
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
  QOR_BALAYER_PROVISOIRES();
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
