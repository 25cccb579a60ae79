"""The installed budzik in a pseudo-terminal of 80x24, its screen kept by pyte's terminal
emulator, so a test reads the cells the user would see."""

import fcntl
import os
import select
import shutil
import struct
import subprocess
import termios
import time

import pyte


class Ekran(pyte.Screen):
    """pyte's screen, counting the bells as they come."""

    def __init__(self, kolumny, wiersze):
        super().__init__(kolumny, wiersze)
        self.dzwonki = 0

    def bell(self, *args):
        self.dzwonki += 1


class Terminal:
    def __init__(self, argumenty, katalog, srodowisko=None):
        self.ekran = Ekran(80, 24)
        self.strumien = pyte.ByteStream(self.ekran)
        self.wypisane = b""
        self.zamkniety = False  # the program's side of the terminal closed: nothing more comes
        self.glowny, self.podrzedny = os.openpty()
        fcntl.ioctl(self.podrzedny, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        self.poczatkowe = termios.tcgetattr(self.podrzedny)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm",
               "LANG": "C.UTF-8", "TZ": "UTC"}
        env.update(srodowisko or {})
        self.proces = subprocess.Popen(
            [shutil.which("budzik") or "budzik"] + argumenty, cwd=katalog, env=env,
            stdin=self.podrzedny, stdout=self.podrzedny, stderr=self.podrzedny,
            start_new_session=True,
            # The pseudo-terminal becomes the program's controlling terminal, as a shell's is.
            preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))

    def _czytaj(self, do_kiedy):
        while True:
            zostalo = do_kiedy - time.monotonic()
            if zostalo <= 0:
                return
            gotowe, _, _ = select.select([self.glowny], [], [], min(zostalo, 0.2))
            if not gotowe:
                return
            try:
                dane = os.read(self.glowny, 65536)
            except OSError:
                dane = b""
            if not dane:
                self.zamkniety = True
                return
            self.wypisane += dane
            self.strumien.feed(dane)

    def czekaj_na(self, warunek, sekund=30):
        """Reads the program's output until the condition holds, or gives up."""
        do_kiedy = time.monotonic() + sekund
        while time.monotonic() < do_kiedy and not self.zamkniety:
            if warunek():
                return True
            self._czytaj(min(do_kiedy, time.monotonic() + 0.2))
        return warunek()

    def komorki(self, kolumna, wiersz, ile):
        """The text of `ile` cells from column `kolumna` of row `wiersz`, both from 1."""
        linia = self.ekran.display[wiersz - 1]
        return linia[kolumna - 1:kolumna - 1 + ile]

    def czekaj_na_tekst(self, kolumna, wiersz, tekst, sekund=30):
        return self.czekaj_na(lambda: self.komorki(kolumna, wiersz, len(tekst)) == tekst, sekund)

    def wyslij(self, tekst):
        os.write(self.glowny, tekst.encode())

    def czekaj_na_koniec(self, sekund=30):
        do_kiedy = time.monotonic() + sekund
        while self.proces.poll() is None and time.monotonic() < do_kiedy:
            if self.zamkniety:
                # Nothing more to read: only the exit is awaited.
                try:
                    self.proces.wait(max(0.0, do_kiedy - time.monotonic()))
                except subprocess.TimeoutExpired:
                    pass
            else:
                self._czytaj(min(do_kiedy, time.monotonic() + 0.2))
        self._czytaj(time.monotonic() + 0.2)
        if self.proces.poll() is None:
            self.proces.kill()
            self.proces.wait()
            raise AssertionError("budzik did not end\n" + self.pokaz())
        return self.proces.returncode

    def tryb_przywrocony(self):
        """The terminal's modes as they were before the program started."""
        return termios.tcgetattr(self.podrzedny) == self.poczatkowe

    def pokaz(self):
        return "\n".join("|" + linia + "|" for linia in self.ekran.display)

    def zamknij(self):
        if self.proces.poll() is None:
            self.proces.kill()
            self.proces.wait()
        os.close(self.glowny)
        os.close(self.podrzedny)


def sprawdz(warunek, opis, terminal=None):
    if not warunek:
        raise AssertionError(opis + ("\n" + terminal.pokaz() if terminal else ""))
