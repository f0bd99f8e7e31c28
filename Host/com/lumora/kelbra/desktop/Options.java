package com.lumora.kelbra.desktop;

import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The launcher's command line. */
final class Options {
    static final String USAGE = """
        Usage: kelbra [options]
          --data DIR           where progress is saved (default: $XDG_DATA_HOME/kelbra)
          --size WxH           the portrait window's size in pixels (default: 540x960)
          --language en|zh|ja  (default: the language of the locale)
          --videos on|off      whether the video cards that earn rewards are ready (default: on)
          --scene NAME         for developers: open that scene at once
          --help
        """;

    private static final Pattern SIZE = Pattern.compile("(\\d{3,4})x(\\d{3,4})");

    String dataDir;
    // A portrait window, not the landscape 900 x 640 view that the game makes for itself where it has none: its design
    // is 320 wide and as high as the window's shape makes it, so 900 x 640 would give 228 where every screen needs 480
    // at the least, and cut off their upper halves.
    int width = 540;
    int height = 960;
    String language = Device.languageCode();
    boolean videos = true;
    String scene = "";
    boolean help;

    /** @throws IllegalArgumentException with a message for the user */
    Options(String... arguments) {
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) read(rest.next(), rest);
    }

    // The formatter cannot read a switch with arrows.
    // clang-format off
    private void read(String option, Iterator<String> rest) {
        switch (option) {
            case "--data" -> dataDir = value(option, rest);
            case "--size" -> setSize(value(option, rest));
            case "--language" -> language = choice(option, rest, "en", "zh", "ja");
            case "--videos" -> videos = choice(option, rest, "on", "off").equals("on");
            case "--scene" -> scene = value(option, rest);
            case "--help", "-h" -> help = true;
            default -> throw new IllegalArgumentException("unknown option " + option);
        }
    }
    // clang-format on

    private void setSize(String text) {
        Matcher size = SIZE.matcher(text);
        if (!size.matches()) throw new IllegalArgumentException("--size takes WxH, such as 540x960");
        width = Integer.parseInt(size.group(1));
        height = Integer.parseInt(size.group(2));
        // Higher than wide, for the same reason as the default.
        if (width < 100 || height <= width) throw new IllegalArgumentException("--size must be higher than wide");
    }

    private static String value(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() :
                "";
                if (value.isEmpty())
                    throw new IllegalArgumentException(option + " needs a value");
                return value;
        }

        private static String choice(String option, Iterator<String> rest, String... choices) {
            String value = value(option, rest);
            if (List.of(choices).contains(value))
                return value;
            throw new IllegalArgumentException(option + " takes " + String.join(" or ", choices));
        }
    }
