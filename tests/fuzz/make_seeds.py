#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/<target>/.

The seeds are real examples: the shipped settings and language files, the
answers the printer emulator gives, pictures and a PCX file our own writers
made (pictures/). Each seed is laid out the way the target's
FuzzedDataProvider reads it: strings and answer bytes from the front, the
choices and piece lengths from the back, the first one read at the very end.
Run it again after a target changes the order in which it reads its input.
"""
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CORPUS = HERE / "corpus"


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order the target reads it

    def choice(self, value, range_size):
        """An integer in [0, range_size), as ConsumeIntegralInRange reads it."""
        width = max(1, ((range_size - 1).bit_length() + 7) // 8)
        self.back += value.to_bytes(width, "big")
        return self

    def integer(self, value, low, high):
        return self.choice(value - low, high - low + 1)

    def text(self, text):
        """A string of ConsumeRandomLengthString, ended by a backslash pair."""
        self.front += text.replace(b"\\", b"\\\\") + b"\\;"
        return self

    def raw(self, data):
        self.front += data
        return self

    def pieces(self, pieces, max_piece=1100):
        for piece in pieces:
            self.integer(len(piece), 0, max_piece)
            self.front += piece
        return self

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def para_block(size):
    block = bytearray(size)
    block[0] = 0x78
    for i in range(1, size - 2):
        block[i] = (i * 7) & 0xFF
    total = sum(block[: size - 2]) & 0xFFFF
    block[size - 2] = total & 0xFF
    block[size - 1] = total >> 8
    return bytes(block)


ANSI_PAGES = [1252, 936, 950, 932, 949, 1251, 1250, 1253, 1254, 1255, 1256, 1257, 1258, 874]
CODE_PAGES = [437, 720, 737, 775, 850, 852, 855, 857, 858, 860, 862, 863, 864, 865, 866, 869, 874, 932,
              936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 20127, 28591, 28592,
              28595, 28597, 28599, 28605, 54936, 65001, 0, -1, 99999]


def ini_seeds():
    cases = [
        ("files/PrinterTypeList_Mobile.ini", b"ParameterSet", b"IsbtnTempletManage", b",M1,M2,"),
        ("files/UtilityForMobileLanguage.ini", b"1033", b"_OK", b"OK"),
        ("files/UtilityForMobileLanguage.ini", b"LanguageCollect", b"NewKey", b"1"),
        ("files/Option.ini", b"Option", b"Language", b"2052"),
        ("files/PrinterMap.ini", b"New Section", b"Model", b"ZW-G365"),
        ("files/ProtocolType.ini", b"Protocol", b"M1", b"\"3\""),
    ]
    cases += [(str(p.relative_to(ROOT)), b"Section", b"Key", b"Value")
              for p in sorted((ROOT / "tests/platform/data").glob("write_*.ini"))
              if not p.name.endswith(".expected.ini")]
    for i, (path, section, key, value) in enumerate(cases):
        content = (ROOT / path).read_bytes()
        page = ANSI_PAGES.index(936) if "ansi936" in path else 0
        seed = Seed().choice(page, len(ANSI_PAGES)).text(section).text(key).text(value).raw(content)
        write("fuzz_ini", f"{i:02d}_{pathlib.Path(path).stem}", seed.bytes())


def codepage_seeds():
    samples = [
        (1252, "Café crème, 25 €".encode("cp1252")),
        (936, "打印机参数设置".encode("gbk")),
        (54936, "打印机 𠀀".encode("gb18030")),
        (950, "印表機參數".encode("big5")),
        (932, "プリンター設定".encode("cp932")),
        (949, "프린터".encode("cp949")),
        (1251, "Принтер".encode("cp1251")),
        (866, "Принтер".encode("cp866")),
        (65001, "Printer ✓ 打印".encode("utf-8")),
        (437, bytes(range(0x80, 0x100))),
    ]
    for page, data in samples:
        seed = Seed().choice(CODE_PAGES.index(page), len(CODE_PAGES)).raw(data)
        write("fuzz_codepage", f"cp{page}", seed.bytes())


def white_first_bmp(bmp):
    """The same dots as our 1-bit bitmap with the palette entries swapped."""
    out = bytearray(bmp)
    offset = int.from_bytes(bmp[10:14], "little")
    palette = 14 + int.from_bytes(bmp[14:18], "little")
    out[palette:palette + 8] = bmp[palette + 4:palette + 8] + bmp[palette:palette + 4]
    for i in range(offset, len(out)):
        out[i] ^= 0xFF
    return bytes(out)


def picture_seeds():
    pictures = HERE / "pictures"
    write("fuzz_pcx", "logo.pcx", (pictures / "logo.pcx").read_bytes())
    logo = (pictures / "logo_1bit.bmp").read_bytes()
    write("fuzz_bmp1", "logo_1bit.bmp", logo)
    write("fuzz_bmp1", "white_first.bmp", white_first_bmp(logo))
    write("fuzz_bmp1", "picture.bmp", (pictures / "picture.bmp").read_bytes())
    extensions = [".bmp", ".jpg", ".jpeg", ".png", ".gif", ".PNG"]
    sources = [
        (pictures / "logo_1bit.bmp", ".bmp", 0),
        (pictures / "picture.bmp", ".bmp", 1),
        (pictures / "picture.jpg", ".jpg", 0),
        (pictures / "picture.png", ".png", 2),
        (ROOT / "tests/foundation/data/two_frames.gif", ".gif", 0),
    ]
    for path, extension, factor in sources:
        seed = Seed().choice(extensions.index(extension), len(extensions)).choice(factor, 5)
        write("fuzz_image", path.name, seed.raw(path.read_bytes()).bytes())


def answer_seeds():
    ready = [b"ready\r\n"]
    split = [b"rea", b"dy\r\n"]
    for reader in range(14):
        for name, pieces in (("ready", ready), ("split", split), ("ok", [b"OK"])):
            seed = Seed().choice(reader, 14).integer(100, 0, 500).choice(0, 3).pieces(pieces)
            write("fuzz_text_reply", f"{reader:02d}_{name}", seed.bytes())

    key_answers = {
        "byte": [b"\x01"],
        "word": [b"\x40\x02"],
        "dword": [b"\x2c\x01\x00\x00"],
        "text": [b"ZW-G365\x00\x00\x00\x00\x00"],
        "text_split": [b"ZW-", b"G365\x00"],
        "utf8": ["打印机\x00".encode("utf-8")],
    }
    for reader in range(10):
        for name, pieces in key_answers.items():
            n = sum(len(p) for p in pieces)
            seed = (Seed().choice(reader, 10).choice(1, 256).choice(312, 65536).integer(n, -1, 300)
                    .integer(60, 0, 500).choice(0, 3).pieces(pieces))
            write("fuzz_key_reply", f"{reader}_{name}", seed.bytes())

    key = 312
    acks = {
        "accepted": [bytes([key & 0xFF, key >> 8, 0])],
        "status4": [bytes([key & 0xFF, key >> 8, 4])],
        "refused": [bytes([key & 0xFF, key >> 8, 1])],
        "split": [bytes([key & 0xFF, key >> 8]), b"\x00"],
        "save": [b"\x01"],
    }
    for reader in range(6):
        for name, pieces in acks.items():
            seed = (Seed().choice(reader, 6).choice(key, 65536).choice(1, 256).choice(len(pieces[0][:3]), 5)
                    .raw(pieces[0][:3]).choice(0, 3).pieces(pieces))
            write("fuzz_ack", f"{reader}_{name}", seed.bytes())

    codes = {"full": b"ZWG36501", "short": b"ZWG3\x00\x00\x00\x00", "erased": b"\xff" * 8,
             "split": [b"ZWG3", b"6501"]}
    for name, answer in codes.items():
        pieces = answer if isinstance(answer, list) else [answer]
        write("fuzz_machine_code", name, Seed().choice(0, 3).pieces(pieces).bytes())

    blocks = {
        "esc_256": (0, 0, [para_block(256)]),
        "esc_256_split": (0, 0, [para_block(256)[:200], para_block(256)[200:]]),
        "esc_var_512": (2, 1, [para_block(512)[:256], para_block(512)[256:]]),
        "cpcl_256": (3, 0, [para_block(256)]),
        "tspl_256": (4, 0, [para_block(256)]),
    }
    for name, (reader, size_choice, pieces) in blocks.items():
        seed = (Seed().choice(reader, 5).choice(1, 256).choice(size_choice, 2).integer(256, -1, 600)
                .pieces(pieces))
        write("fuzz_para_block", name, seed.bytes())


def other_seeds():
    status = bytearray(20)
    status[17], status[18] = 0x20, 0x89
    write("fuzz_state_replies", "printer_status", bytes(status))
    write("fuzz_state_replies", "four_byte_status", b"\x08\x44\x0c\x00")
    write("fuzz_state_replies", "counter", (123456789).to_bytes(4, "little"))
    write("fuzz_state_replies", "mileage", b" 1234567\r\n\x00")
    write("fuzz_nv_key_list", "four_taken", b"00010203\x00")
    write("fuzz_nv_key_list", "all_taken", b"".join(b"%02d" % i for i in range(100)) + b"\x00")
    write("fuzz_nv_key_list", "none_taken", b"\x00")
    table = (ROOT / "src/vandir/PermissionTable.txt").read_bytes()
    for model in (b"ZW-G365", b"UG155"):
        write("fuzz_permissions", model.decode(), Seed().text(model).raw(table).bytes())


def download_seeds():
    def ramp(size):
        return bytes((i * 13 + 5) & 0xFF for i in range(size))

    def sum_packet(file, index, pack):
        payload = file[index * pack:(index + 1) * pack]
        head = bytes([0xDD, 0xCC, 0xBB, 0xAA]) + index.to_bytes(4, "little") + len(payload).to_bytes(2, "little")
        body = head + payload + bytes(pack - len(payload))
        return body + (sum(body) & 0xFFFF).to_bytes(2, "little")

    def sum_ack(packet, status=0, bad_sum=False):
        head = packet[:8] + status.to_bytes(2, "little")
        total = (sum(head) + (1 if bad_sum else 0)) & 0xFFFF
        return head + total.to_bytes(2, "little")

    crc_ack = b"\x1b\x1c&pack\x00"
    crc = {
        "crc_accepted": (300, 128, 0, [crc_ack] * 3),
        "crc_split": (300, 128, 0, [crc_ack, crc_ack[:3], crc_ack[3:], crc_ack]),
        "crc_refused": (300, 128, 0, [crc_ack, crc_ack[:7] + b"\x01"]),
        "crc_recovery": (300, 128, 1, [crc_ack, crc_ack]),
        "crc_empty_file": (0, 64, 0, [crc_ack]),
    }
    for name, (size, pack, recovery, pieces) in crc.items():
        seed = (Seed().choice(0, 256).integer(size, 0, 300).integer(pack, 1, 128).choice(recovery, 256)
                .choice(len(crc_ack), 17).raw(crc_ack).pieces(pieces))
        write("fuzz_pack_ack", name, seed.bytes())
    file = ramp(100)
    packets = [sum_packet(file, i, 32) for i in range(4)]
    acks = [sum_ack(p) for p in packets]
    sums = {
        "sum_accepted": (100, acks),
        "sum_refused": (100, acks[:1] + [sum_ack(packets[1], status=1)]),
        "sum_bad_sum": (100, acks[:2] + [sum_ack(packets[2], bad_sum=True)]),
        "sum_split": (100, [acks[0][:5], acks[0][5:]] + acks[1:]),
        "sum_empty_file": (0, [sum_ack(sum_packet(b"", 0, 32))]),
    }
    for name, (size, pieces) in sums.items():
        seed = (Seed().choice(1, 256).integer(size, 0, 300).integer(32, 1, 128).choice(0, 256)
                .choice(len(acks[0]), 17).raw(acks[0]).pieces(pieces))
        write("fuzz_pack_ack", name, seed.bytes())
    listings = {
        "two_fonts": [b"R_Mono,E_Sans"],
        "trailing_comma": [b"E_Sans,\r\n"],
        "split": [b"E_Sa", b"ns,R_Mono"],
        "capacity": [b"123456"],
        "none": [],
    }
    for name, pieces in listings.items():
        write("fuzz_font_list", name, Seed().choice(0, 3).pieces(pieces).bytes())


def listing_seeds():
    """The answers the printer emulator gives about stored files and graphics."""
    seeds = {
        "tspl_listing": b"A.BMP,B.PRN,LABEL1.BAS\r",
        "tspl_listing_trailing_comma": b"A.BMP,B.PRN,\r",
        "tspl_space": bytes.fromhex("00100000002000000030000000400000"),
        "cpcl_directory": b"Directory of R:\r\nLOGO.PCX    1234\r\nSIGN.BMP    88\r\n48000 Bytes Free\r\n\r\n",
        "zpl_listing": b"\x02\r\n- DIR E:*.GRF\r\n*E:LOGO.GRF    260\r\n*E:OLD.GRF    5\r\n-  99735 bytes free\r\n\x03",
        "esc_key_codes": b"\x37\x72\x40000103\x00",
        "esc_capacity": b"\x37\x33262144\x00",
    }
    for name, data in seeds.items():
        write("fuzz_file_listings", name, data)


def shell_seeds():
    write("fuzz_printer_list", "saved_list",
          b"\r\nPrinter 1|USB|USB001|\r\n"
          b"Office|NET|NET,127.0.0.1,9100|front desk\r\n"
          b"Serial|COM|COM3,9600_115200,n,8,1,n|\r\n"
          b"Old|LPT|LPT1\r\n")
    write("fuzz_printer_list", "ansi_names", "Drucker Büro|NET|NET,127.0.0.1|Raum 2\r\n".encode("cp1252"))
    replies = {
        "comma": b"127.0.0.1,ready,x,SN123,00:11:22:33:44:55,Printer A,V1.2",
        "crlf": b"127.0.0.1\r\nerror\r\n\r\nSN9\r\n00:11:22:33:44:66\r\nLabel\r\nV2.0\r\n",
        "echo": b"\x1b\x1c& V1 getval \"printer_message\"\r\n\"127.0.0.1\"\r\n",
    }
    for name, reply in replies.items():
        write("fuzz_discovery", name, reply)


def certificate_seeds():
    """The files a PKCS #12 split wrote (openssl, with its attribute lines),
    one without CA, and a key in another PEM form, as fuzz_pem_block reads
    them: key file, certificate file, then the CA file to the end."""
    certs = HERE / "certificates"
    key = (certs / "Clientkey.pem").read_bytes()
    cert = (certs / "ClientCert.pem").read_bytes()
    ca = (certs / "RootCA.pem").read_bytes()
    ec_key = (certs / "ec-key.pem").read_bytes()
    write("fuzz_pem_block", "split", Seed().text(key).text(cert).raw(ca).bytes())
    write("fuzz_pem_block", "no_ca", Seed().text(key).text(cert).bytes())
    write("fuzz_pem_block", "ec_key", Seed().text(ec_key).text(cert).raw(ca).bytes())
    write("fuzz_pem_block", "two_cas", Seed().text(key).text(cert).raw(ca + ca).bytes())


def block_field_seeds():
    """Blocks as the receipt printers hold them, for every field of the block dialogs."""
    def block(fields):
        data = bytearray(para_block(256))
        for offset, value in fields.items():
            data[offset:offset + len(value)] = value
        return bytes(data)

    receipt = block({10: b"Kiosk 7\0", 28: b"1234\0\0", 34: (300).to_bytes(2, "little"), 42: b"\x02",
                     45: b"\x15", 65: b"\x09", 67: b"\x07", 78: b"\x01", 81: b"\x01", 88: b"\x02",
                     227: b"\x01"})
    wlg1 = block({4: b"\x1e", 38: b"\x10", 44: b"Shop 9\0", 66: b"4321\0\0", 75: b"\x00",
                  77: b"192168001010"})
    serial = block({4: b"\x05", 38: b"\x55", 39: b"Scanner\0", 65: b"\x0c", 82: b"\x18"})
    label = block({10: b"Label 5\0", 28: b"1234\0\0", 34: b"\x1e", 36: (150).to_bytes(2, "little"),
                   42: b"\x03", 45: b"\x03", 88: b"1F00", 138: (250).to_bytes(2, "little"),
                   140: (120).to_bytes(2, "little"), 147: b"\x01", 246: b"\x02"})
    fields = 22
    for field in range(fields):
        for name, data in (("receipt", receipt), ("wlg1", wlg1), ("serial", serial), ("label", label)):
            write("fuzz_block_fields", f"{name}_{field:02d}", Seed().raw(data).choice(field, fields).bytes())


def rfid_seeds():
    """The answers a printer gives to the RFID jobs, each after the data a
    write-and-read sent, as fuzz_rfid_replies reads them."""
    written = b"E2801160600002000000000A"
    replies = {
        "tag_data": written,
        "tag_data_other_case": written.lower() + b"\x00",
        "ok_pair": b"ok\x00ok\x00",
        "ok_nul": b"ok\x00",
        "ng_pair": b"NG\x00NG\x00",
        "ng_nul": b"ng\x00",
        "error": b"error",
        "error_capital": b"Error",
        "setting_ok": b"ok",
        "silence": b"",
    }
    for name, reply in replies.items():
        write("fuzz_rfid_replies", name, Seed().text(written).raw(reply).bytes())


def wifi_scan_seeds():
    def line(ssid, auth, rssi):
        return b"[SSID]:" + ssid + b" [AUTH]:" + auth + b" [RSSI]:" + rssi + b"\n"
    write("fuzz_wifi_scan", "three_networks",
          line(b"Office", b"3", b"-40") + line(b"Guest", b"0", b"-67") + line(b"Lab 2", b"4", b"-81"))
    write("fuzz_wifi_scan", "unicode_names",
          line("Café-网".encode("utf-8"), b"3", b"-52") + line("家".encode("utf-8"), b"1", b"-75"))
    write("fuzz_wifi_scan", "crlf_lines", line(b"Office", b"3", b"-40").replace(b"\n", b"\r\n") * 2)
    write("fuzz_wifi_scan", "malformed",
          line(b"", b"2", b"-60") + b"no tags at all\n" + b" [AUTH]:4 [SSID]:Swapped [RSSI]:-70\n"
          + line(b"Office", b"3", b"-40") + line(b"Office", b"5", b"-90"))
    write("fuzz_wifi_scan", "short", b"[SS\n")
    write("fuzz_wifi_scan", "cut_short", line(b"Office", b"3", b"-40")[:20])


def wifi_seeds():
    # Answers of the Wi-Fi keys as the emulated printer gives them.
    write("fuzz_wifi_values", "address", bytes([20, 1, 168, 192]))
    write("fuzz_wifi_values", "mac", bytes([0x00, 0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x00]))
    write("fuzz_wifi_values", "name", b"Office".ljust(32, b"\x00"))
    write("fuzz_wifi_values", "ansi_name", "Büro 2".encode("cp1252").ljust(32, b"\x00"))
    write("fuzz_wifi_values", "port", bytes([0x40, 0x9C]))
    write("fuzz_wifi_values", "roam", bytes([0xD3]))


def setting_answer_seeds():
    """The printer's answers to getval "arabic_mode": a raw byte, a digit, an unknown mode, nothing."""
    for name, data in (("raw_two", b"\x02"), ("raw_zero", b"\x00"), ("digit_three", b"3"),
                       ("unknown", b"\x07"), ("two_bytes", b"\x01\x0d"), ("empty", b"")):
        write("fuzz_setting_answers", name, data)


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    ini_seeds()
    codepage_seeds()
    picture_seeds()
    answer_seeds()
    other_seeds()
    download_seeds()
    listing_seeds()
    shell_seeds()
    certificate_seeds()
    block_field_seeds()
    rfid_seeds()
    wifi_scan_seeds()
    wifi_seeds()
    setting_answer_seeds()


if __name__ == "__main__":
    main()
