"""A loopback FTP server for the download tests.

Serves one folder to one login on 127.0.0.1, prints its port, writes each command that it receives to the log before
answering it, and stops when its standard input closes. With --certificate it demands TLS on both channels, with a new self-signed certificate for
127.0.0.1 that it writes to that file for the client to trust.
"""

import argparse
import os
import sys
import threading

from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(public_path, private_path):
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    certificate = crypto.X509()
    certificate.get_subject().CN = "127.0.0.1"
    certificate.set_issuer(certificate.get_subject())
    certificate.set_serial_number(1)
    certificate.gmtime_adj_notBefore(-3600)
    certificate.gmtime_adj_notAfter(3600)
    certificate.add_extensions([crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1")])
    certificate.set_pubkey(key)
    certificate.sign(key, "sha256")
    public = crypto.dump_certificate(crypto.FILETYPE_PEM, certificate)
    with open(public_path, "wb") as file:
        file.write(public)
    with open(private_path, "wb") as file:
        file.write(public + crypto.dump_privatekey(crypto.FILETYPE_PEM, key))


def main():
    options = argparse.ArgumentParser()
    options.add_argument("--root", required=True)
    options.add_argument("--user", required=True)
    options.add_argument("--password", required=True)
    options.add_argument("--log", required=True)
    options.add_argument("--certificate")
    args = options.parse_args()

    log = open(args.log, "w")

    class Handler(TLS_FTPHandler if args.certificate else FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            print("PASS ***" if cmd == "PASS" else line, file=log, flush=True)
            super().pre_process_command(line, cmd, arg)

    class DataHandler(TLS_DTPHandler):
        # A data connection that speaks before the transfer would otherwise be taken for one that has hung up, and
        # a client's handshake does just that.
        def readable(self):
            return self._ssl_accepting or super().readable()

    if args.certificate:
        Handler.dtp_handler = DataHandler
        Handler.certfile = args.certificate + ".key"
        make_certificate(args.certificate, Handler.certfile)
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    Handler.auth_failed_timeout = 0
    Handler.authorizer = DummyAuthorizer()
    Handler.authorizer.add_user(args.user, args.password, args.root, perm="elr")

    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    server.serve_forever()


main()
